/*
 * Turns pointer events on a collider into press, release and tap events. pressFinger_ ties a
 * release to its press, and mouseDownPos keeps the screen point from which the release measures
 * its travel. A tap is raised after OnMouseUp_, from the same release.
 */
#include "input/MyCollButton.h"

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "input/SceneProperty.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(MyCollButton)

void MyCollButton::describe(eng::FieldTable<MyCollButton>& t) {
  t.field("canClick", &MyCollButton::canClick)
      .field("ignoreUI", &MyCollButton::ignoreUI)
      .field("clickPlaySound", &MyCollButton::clickPlaySound)
      .field("canClickDis", &MyCollButton::canClickDis)
      .field("OnMouseDown_", &MyCollButton::OnMouseDown_)
      .field("OnMouseUp_", &MyCollButton::OnMouseUp_)
      .field("OnMouseClick", &MyCollButton::OnMouseClick)
      .field("clickPos_W", &MyCollButton::clickPos_W)
      .field("mouseDownPos", &MyCollButton::mouseDownPos);
}

void MyCollButton::onStart() {
  if (!getComponent<eng::BoxCollider>() && !getComponent<eng::Collider2D>())
    node().addComponent<eng::BoxCollider>();
  eng::EventSystem::ensure(runtime());  // the presses come from it, also in a scene without panels
}

// A release that never arrives while disabled would otherwise keep pressFinger_ taken and block
// later presses.
void MyCollButton::onDisable() { pressFinger_ = -1; }

void MyCollButton::onPointerDown(eng::PointerEventData& data) {
  if (pressFinger_ >= 0) return;  // another finger is working it
  // Taken before the canClick test, so even a refused press holds the button until its finger
  // lifts.
  pressFinger_ = data.fingerId;
  if (!canClick) return;
  if (clickPlaySound) DontDestory::Instance(runtime()).PlayClickSound();
  mouseDownPos = data.position;
  if (!ignoreUI && DontDestory::IsPointerHitUI(runtime(), data.position)) return;
  OnMouseDown_.invoke();
}

void MyCollButton::onPointerUp(eng::PointerEventData& data) {
  if (data.fingerId != pressFinger_) return;
  // Freed before the early returns below, so a release over the UI still lets the next finger in.
  pressFinger_ = -1;
  if (!ignoreUI && DontDestory::IsPointerHitUI(runtime(), data.position)) return;
  OnMouseUp_.invoke();
  eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam();
  if (!cam) return;
  glm::vec3 down = cam->screenToWorldPoint(glm::vec3(mouseDownPos, 0));
  glm::vec3 up = cam->screenToWorldPoint(glm::vec3(data.position, 0));
  // Both points are compared in world units, x and y only: from x 1.0 to 1.2 is 0.2, a tap under
  // the default 0.3. canClick is read after OnMouseUp_, so a listener there can still refuse the
  // tap.
  if (glm::distance(glm::vec2(down), glm::vec2(up)) < canClickDis && canClick) {
    clickPos_W = {up.x, up.y, node().position().z};
    OnMouseClick.invoke();
  }
}

}  // namespace game
