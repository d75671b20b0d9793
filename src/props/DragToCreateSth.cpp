#include "props/DragToCreateSth.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "foundation/MyConst.h"
#include "foundation/NodePool.h"
#include "input/DragMoveCam.h"
#include "props/ClickToCreateEffect.h"
#include "scenes/MyGlobal.h"
#include "vessels/ActiveScene.h"
#include "vessels/Goods.h"

namespace game {

ENG_REGISTER_COMPONENT(DragToCreateSth)

void DragToCreateSth::describe(eng::FieldTable<DragToCreateSth>& t) {
  t.field("toCreate_Obj", &DragToCreateSth::toCreate_Obj)
      .field("go_TouchItem", &DragToCreateSth::go_TouchItem)
      .field("maxMade", &DragToCreateSth::maxMade);
}

void DragToCreateSth::onStart() {
  TouchItem::onStart();
  canMove = false;  // the source stays; what it makes moves
  template_ = LoadPropTemplate(*this, toCreate_Obj, "item to make");
  MyOnTouchDown.add(*this, [this] { CreateAndHandOver(); });
}

std::vector<Goods*> DragToCreateSth::MadeAbout() {
  std::erase_if(made_, [](const eng::Ref<Goods>& g) {
    const Goods* goods = g.live();
    // Back in the pool (switched off itself); one on a floor not shown now still counts.
    return !goods || !goods->node().activeSelf();
  });
  std::vector<Goods*> about;
  for (const eng::Ref<Goods>& g : made_) about.push_back(g.live());
  return about;
}

namespace {

// Lying where it was put: no finger on it and nothing moving, shrinking or swallowing it.
bool LyingStill(const Goods& g) {
  return g.FingerID < 0 && !g.ReleasePending() && !g.move_Tween.isActive() && !g.moveX_Tween.isActive() &&
         !g.moveY_Tween.isActive() && !g.scaleTween.isActive() && !g.fallDown_Coro;
}

}  // namespace

void DragToCreateSth::SendBackOldest() {
  std::vector<Goods*> about = MadeAbout();
  if (int(about.size()) < std::max(maxMade, 1)) return;
  auto oldest = std::find_if(about.begin(), about.end(), [](Goods* g) { return LyingStill(*g); });
  if (oldest == about.end()) return;  // every one is in a child's hands or on its way somewhere
  Goods& gone = **oldest;
  eng::Runtime& rt = runtime();
  if (auto puff = MyGlobal::Instance(rt).Smoke_Food())
    NodePool::Instance(rt).CreateObject(*puff, gone.node().position(), nullptr);
  gone.OutVessel();
  gone.KillTweens();
  gone.RebuildAndInVessel();  // made items do not rebuild: this hands it back to the pool
}

void DragToCreateSth::CreateAndHandOver() {
  if (!template_ || FingerID < 0) return;
  SendBackOldest();
  eng::Node& made = NodePool::Instance(runtime()).CreateObject(*template_, touchPos_W, nullptr);
  MoveToActiveScene(made);
  TouchItem* item = made.getComponent<TouchItem>();
  if (!item) {
    runtime().log().warning(node().name() + ": \"" + toCreate_Obj + "\" cannot be dragged");
    return;
  }
  // A fresh item starts next frame; this drag needs its pick-up now.
  runtime().startNow(made);
  if (auto* goods = dynamic_cast<Goods*>(item)) {
    goods->SetThisSortingOrder(MyConst::DragAddSorting);
    goods->canRebuild = false;
    std::erase_if(made_, [goods](const eng::Ref<Goods>& g) { return g.get() == goods; });
    made_.emplace_back(goods);
  }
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
