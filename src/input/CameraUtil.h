#pragma once
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace game {

// Scales the camera's size by the screen's shape against the design shape (and by one half).
class CameraUtil : public eng::Component {
  ENG_COMPONENT(CameraUtil, eng::Component)

 public:
  float width = 1920;
  float height = 1080;

  static void describe(eng::FieldTable<CameraUtil>& t);

 protected:
  void onCreate() override;
};

}  // namespace game
