#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

// A picture dragged by a finger that presses inside its bounds; it sits at the finger (plus offset) at
// z 0 until that finger lifts. The floor does not pan while it is dragged.
class SpriteDrag : public eng::Component {
  ENG_COMPONENT(SpriteDrag, eng::Component)

 public:
  eng::Ref<eng::SpriteRenderer> SR;  // the node's sprite when unset
  bool isDrag = false;
  glm::vec2 offset{0};

  static void describe(eng::FieldTable<SpriteDrag>& t);

 protected:
  void onUpdate() override;
  void onDisable() override;

 private:
  void EndDrag();

  int finger_ = -1;
};

}  // namespace game
