/*
 * Lets a catalog entry carry a Goods item by replacing the steps of the furniture entry that touch
 * the piece. The base class still runs the press, the pull-out and the release, and finds the item
 * through CreatedNode.
 */
#include "furniture/catalog/BanshiItem_Toy.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "foundation/NodePool.h"
#include "vessels/Goods.h"

namespace game {

ENG_REGISTER_COMPONENT(BanshiItem_Toy)

void BanshiItem_Toy::describe(eng::FieldTable<BanshiItem_Toy>& t) {
  t.field("toy_TCT", &BanshiItem_Toy::toy_TCT);
}

// The base asks this before a pull-out and for the item's depth; answering from its own toy_TC,
// which is not filled here, would keep the item in the list.
eng::Node* BanshiItem_Toy::CreatedNode() const {
  Goods* g = toy_TCT.get();
  return g ? &g->node() : nullptr;
}

void BanshiItem_Toy::CreateToyTCInstance() {
  eng::Node* n = TakeFromPool();
  toy_TCT = n ? n->getComponent<Goods>() : nullptr;
}

void BanshiItem_Toy::ToyTCOutBanShi(glm::vec3 point) {
  Goods* g = toy_TCT.get();
  if (!g) return;
  g->node().setActive(true);
  g->startTouchPos_W = glm::vec3(point.x, point.y, g->node().position().z);
  SetScroll(false);
  g->MouseDown();
  // As for furniture, cleared after MouseDown so the item sits at the finger.
  g->offset = glm::vec3(0);
}

void BanshiItem_Toy::ToyTCDrag(glm::vec3 point) {
  Goods* g = toy_TCT.get();
  if (!g) return;
  g->touchPos = touchPos;
  g->touchPos_W = glm::vec3(point.x, point.y, g->node().position().z);
  g->DragMove();
  g->OnTouchDrag();
}

void BanshiItem_Toy::ToyTCMouseUp() {
  Goods* g = toy_TCT.get();
  toy_TCT = {};
  if (!g) return;
  eng::Ref<Goods> ref(g);
  // Unlike furniture, the item is not added to the floor's count on release.
  HandOverWhenStarted(*g, [ref] {
    if (Goods* item = ref.live()) item->MouseUp();
  });
}

void BanshiItem_Toy::ToyTCCollect() {
  if (eng::Node* n = CreatedNode()) NodePool::Instance(runtime()).MyDestory(*n);
  toy_TCT = {};
}

void BanshiItem_Toy::Reset() {
  BanshiItem_Furniture::Reset();
  // Any value but none also satisfies the check in onStart.
  siteType = FurnitureSiteType::toy;
}

}  // namespace game
