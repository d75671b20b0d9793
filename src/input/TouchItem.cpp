#include "input/TouchItem.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "input/DragMoveCam.h"
#include "input/SceneProperty.h"
#include "input/TouchFrame.h"
#include "input/WorldPoint.h"

namespace game {

ENG_REGISTER_COMPONENT(TouchItem)

void TouchItem::describe(eng::FieldTable<TouchItem>& t) {
  t.field("_this_Coll", &TouchItem::_this_Coll)
      .field("FingerID", &TouchItem::FingerID)
      .field("canMove", &TouchItem::canMove)
      .field("touchOn", &TouchItem::touchOn)
      .field("ignoreUI", &TouchItem::ignoreUI)
      .field("hitUI", &TouchItem::hitUI)
      .field("carriedFromUI", &TouchItem::carriedFromUI)
      .field("MyOnTouchDown", &TouchItem::MyOnTouchDown)
      .field("MyOnTouchClick", &TouchItem::MyOnTouchClick)
      .field("MyOnTouchUp", &TouchItem::MyOnTouchUp)
      .field("offset", &TouchItem::offset)
      .field("startTouchPos_W", &TouchItem::startTouchPos_W)
      .field("touchPos_W", &TouchItem::touchPos_W)
      .field("touchPos", &TouchItem::touchPos)
      .field("dragMoveCam", &TouchItem::dragMoveCam);
  t.method("SetCanDrag", &TouchItem::SetCanDrag);
}

eng::BoxCollider* TouchItem::thisColl() {
  if (!_this_Coll.live()) _this_Coll = getComponent<eng::BoxCollider>();
  return _this_Coll.live();
}

void TouchItem::DragMove() {
  SetPosition(touchPos_W + offset);
  if (DragMoveCam* pan = dragMoveCam.live()) pan->MouseDrag();
}

void TouchItem::SetPosition(glm::vec3 world) { node().setPosition(world); }

void TouchItem::SetCanDrag(bool canDrag) {
  if (eng::BoxCollider* box = thisColl()) box->setEnabled(canDrag);
}

void TouchItem::onStart() {
  if (!dragMoveCam.live()) dragMoveCam = getComponent<DragMoveCam>();
}

void TouchItem::onEnable() {
  TouchFrame::Instance(runtime()).Add(*this);
  // Held when its scene went away (the floor was left under the finger): it is let go once it is
  // back, so its kind lands it instead of leaving it hanging as it was carried. A frame later, when
  // the whole scene it lands in is awake again.
  if (releaseOnReturn_) startRoutine(ReleaseAfterReturn());
}

eng::Routine TouchItem::ReleaseAfterReturn() {
  co_await eng::WaitFrames{1};
  releaseOnReturn_ = false;
  if (!IsHeld()) MyOnTouchUp.invoke();
}

void TouchItem::onDisable() {
  // Leaving the list also lets go of a hold, so that the dispatcher's count stays true.
  if (IsHeld()) releaseOnReturn_ = true;
  if (TouchFrame* frame = TouchFrame::Existing(runtime())) frame->Remove(*this);
}

void TouchItem::onUpdate() {
  if (!touchOn) return;
  if (const eng::Touch* touch = runtime().input().findTouch(FingerID)) {
    eng::Touch copy = *touch;  // the hooks below may let go of the item
    Follow(copy);
  }
}

void TouchItem::Follow(const eng::Touch& touch) {
  touchPos = touch.position;
  if (eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam())
    touchPos_W = ScreenToWorldAtZ(*cam, touch.position, node().position().z);
  if (hitUI) return;
  if (canMove) DragMove();
  if (isDestroyed() || !touchOn) return;
  OnTouchDrag();
}

}  // namespace game
