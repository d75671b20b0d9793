#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "input/MyCollButton.h"

namespace eng {
class Collider2D;
}  // namespace eng

namespace game {

// The sun (or moon) of a floor as a button. It sits in the sky behind the walls, so a tap that lands on
// the wall in front of the sky (its collider lies straight below the tap point) is not a tap on the sun.
class Sun_Btn : public MyCollButton {
  ENG_COMPONENT(Sun_Btn, MyCollButton)

 public:
  eng::Ref<eng::Collider2D> wallcoll2D;  // the wall in front of the sky; none: every tap counts
  eng::Event<> onClickSun;

  static void describe(eng::FieldTable<Sun_Btn>& t);

  // Whether a tap at this world point is on the wall rather than on the sky.
  bool IsOnWall(glm::vec2 world) const;

 protected:
  void onStart() override;
};

}  // namespace game
