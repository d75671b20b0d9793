#pragma once
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace game {

// Widens the camera on screens narrower than the design shape, so that the full design width stays
// visible.
class CamMatchWidth : public eng::Component {
  ENG_COMPONENT(CamMatchWidth, eng::Component)

 public:
  float width = 1920;
  float height = 1080;
  bool isExpand = false;

  static void describe(eng::FieldTable<CamMatchWidth>& t);

  // Applies the fit once (on creation; a later call does nothing).
  void Match();

 protected:
  void onCreate() override;

 private:
  bool matched_ = false;
};

}  // namespace game
