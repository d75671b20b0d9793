#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

// Follows a target sideways (the main camera when none is set), kept between x = -0.3 and x = 89.35.
class CameTaget : public eng::Component {
  ENG_COMPONENT(CameTaget, eng::Component)

 public:
  eng::Ref<eng::Node> Target;
  glm::vec3 offset{0};

  static constexpr float kMinX = -0.3f;
  static constexpr float kMaxX = 89.35f;

  static void describe(eng::FieldTable<CameTaget>& t);

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  float baseY_ = 0;  // own height at start: offset.y is added to it, not piled up frame after frame
};

}  // namespace game
