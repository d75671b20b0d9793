#include "props/DragToCreateSth.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "foundation/MyConst.h"
#include "foundation/NodePool.h"
#include "input/DragMoveCam.h"
#include "props/ClickToCreateEffect.h"
#include "vessels/ActiveScene.h"
#include "vessels/Goods.h"

namespace game {

ENG_REGISTER_COMPONENT(DragToCreateSth)

void DragToCreateSth::describe(eng::FieldTable<DragToCreateSth>& t) {
  t.field("toCreate_Obj", &DragToCreateSth::toCreate_Obj)
      .field("go_TouchItem", &DragToCreateSth::go_TouchItem);
}

void DragToCreateSth::onStart() {
  TouchItem::onStart();
  canMove = false;  // the source stays; what it makes moves
  template_ = LoadPropTemplate(*this, toCreate_Obj, "item to make");
  MyOnTouchDown.add(*this, [this] { CreateAndHandOver(); });
}

void DragToCreateSth::CreateAndHandOver() {
  if (!template_ || FingerID < 0) return;
  eng::Node& made = NodePool::Instance(runtime()).CreateObject(*template_, touchPos_W, nullptr);
  MoveToActiveScene(made);
  TouchItem* item = made.getComponent<TouchItem>();
  if (!item) {
    runtime().log().warning(node().name() + ": \"" + toCreate_Obj + "\" cannot be dragged");
    return;
  }
  // A fresh item starts next frame; this drag needs its pick-up now.
  runtime().startNow(made);
  if (auto* goods = dynamic_cast<Goods*>(item)) goods->SetThisSortingOrder(MyConst::DragAddSorting);
  if (DragMoveCam* pan = made.getComponent<DragMoveCam>()) pan->canMove = true;
  item->FingerID = FingerID;
  item->touchOn = true;
  item->canMove = true;
  item->hitUI = false;
  item->startTouchPos_W = touchPos_W;
  item->touchPos_W = touchPos_W;
  item->touchPos = touchPos;
  item->MyOnTouchDown.invoke();
  go_TouchItem = item;
  // The finger now belongs to the new item alone (the held count stays: still one finger).
  FingerID = -1;
  touchOn = false;
}

}  // namespace game
