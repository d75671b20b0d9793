#pragma once
#include <glm/glm.hpp>

#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace game {

// Spins its node about y, 100 degrees a second.
class Rotate : public eng::Component {
  ENG_COMPONENT(Rotate, eng::Component)

 public:
  static constexpr float kDegreesPerSecond = 100;

  glm::vec3 angle{0};  // the world angles, from start on

  static void describe(eng::FieldTable<Rotate>& t);

 protected:
  void onStart() override;
  void onUpdate() override;
};

}  // namespace game
