/*
 * Filters the base button's clicks: each is tested at its world position, and only one off the
 * wall is passed on as onClickSun.
 */
#include "props/Sun_Btn.h"

#include "engine/physics/Collider2D.h"
#include "engine/reflect/Register.h"

namespace game {

ENG_REGISTER_COMPONENT(Sun_Btn)

void Sun_Btn::describe(eng::FieldTable<Sun_Btn>& t) {
  t.field("wallcoll2D", &Sun_Btn::wallcoll2D).field("onClickSun", &Sun_Btn::onClickSun);
}

void Sun_Btn::onStart() {
  MyCollButton::onStart();
  OnMouseClick.add(*this, [this] {
    // The wall test is two-dimensional, so just x and y are used.
    if (!IsOnWall(glm::vec2(clickPos_W))) onClickSun.invoke();
  });
}

bool Sun_Btn::IsOnWall(glm::vec2 world) const {
  const eng::Collider2D* wall = wallcoll2D.get();
  if (!wall) return false;
  return wall->intersectRay(world, glm::vec2(0, -1)).has_value();
}

}  // namespace game
