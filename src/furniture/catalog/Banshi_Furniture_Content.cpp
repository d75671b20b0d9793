/*
 * Fits one tab's list to the floor being shown. Init measures the "tong" block and subscribes to
 * the scene events; each loaded floor then switches on its own section, and SetContentHeight moves
 * the block below it and resizes the list. The height of "tong" is measured in Init only, so
 * entries added to it later are not counted until Init runs again.
 */
#include "furniture/catalog/Banshi_Furniture_Content.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "foundation/MyEvent.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(Banshi_Furniture_Content)

void Banshi_Furniture_Content::describe(eng::FieldTable<Banshi_Furniture_Content>& t) {
  t.field("tfRect", &Banshi_Furniture_Content::tfRect)
      .field("tongTfRect", &Banshi_Furniture_Content::tongTfRect)
      .field("tongLastChildTfRect", &Banshi_Furniture_Content::tongLastChildTfRect)
      .field("tongHeight", &Banshi_Furniture_Content::tongHeight)
      .field("nowRoomFurniturePar", &Banshi_Furniture_Content::nowRoomFurniturePar);
}

// The strings must match the names of the section nodes below this one, since SwitchRoomFurniture
// searches by them. The empty string means that the scene has no section.
const char* Banshi_Furniture_Content::SectionOf(SceneNameType scene) {
  switch (scene) {
    case SceneNameType::Floor1:
      return "ins";
    case SceneNameType::Floor2:
      return "royal";
    case SceneNameType::Floor3:
      return "sea";
    case SceneNameType::Floor4:
      return "magic";
    case SceneNameType::Floor5:
      return "cute";
    case SceneNameType::Floor6:
      return "tech";
    default:
      return "";
  }
}

namespace {

// The child of `section` lowest in the list (the first when none is lower), or null for none.
eng::RectTransform* lowestChild(eng::Node& section) {
  eng::RectTransform* lowest = nullptr;
  for (auto& child : section.children()) {
    auto* r = child->getComponent<eng::RectTransform>();
    if (r && (!lowest || r->anchoredPosition.y < lowest->anchoredPosition.y)) lowest = r;
  }
  return lowest;
}

// How far down an entry's lower edge lies, taking its anchored point as its middle: y -300 with
// height 100 gives 350. Null gives 0, so an empty section takes no room.
float reach(const eng::RectTransform* r) { return r ? std::abs(r->anchoredPosition.y) + r->size().y / 2 : 0; }

}  // namespace

void Banshi_Furniture_Content::Init() {
  tfRect = node().getComponent<eng::RectTransform>();
  if (eng::Node* tong = node().find("tong")) {
    tongTfRect = tong->getComponent<eng::RectTransform>();
    tongLastChildTfRect = lowestChild(*tong);
  }
  tongHeight = reach(tongLastChildTfRect.get());
  // A second Init measures again but must not subscribe again, or each floor change would be
  // handled twice.
  if (listening_) return;
  listening_ = true;
  MyEvent& hub = MyEvent::Instance(runtime());
  hub.LoadSceneDone.add(*this, [this](SceneNameType scene) { SwitchRoomFurniture(scene); });
  hub.GetMyData.add(*this, [this] {
    // Only on the way to SelectRoom is the section put away and forgotten; otherwise it stays
    // until the next floor replaces it.
    if (DontDestory::Instance(runtime()).nextSceneName != SceneNameType::SelectRoom) return;
    if (eng::Node* section = nowRoomFurniturePar.get()) section->setActive(false);
    nowRoomFurniturePar = {};
  });
}

void Banshi_Furniture_Content::SwitchRoomFurniture(SceneNameType scene) {
  const std::string name = SectionOf(scene);
  // Scenes without a section leave the list as it was.
  if (name.empty()) return;
  if (eng::Node* old = nowRoomFurniturePar.get(); old && old->name() != name) old->setActive(false);
  nowRoomFurniturePar = node().findDeep(name);
  if (eng::Node* section = nowRoomFurniturePar.get()) section->setActive(true);
  SetContentHeight();
}

void Banshi_Furniture_Content::SetContentHeight() {
  eng::Node* section = nowRoomFurniturePar.get();
  const float a = section ? reach(lowestChild(*section)) : 0;
  // A section reaching 600 down puts the block at y -670 (20 + 600 + 50). Without a section it
  // moves up to -70.
  if (eng::RectTransform* tong = tongTfRect.get())
    tong->setAnchoredPosition({tong->anchoredPosition.x, -kTopGap - a - kBlockGap});
  if (eng::RectTransform* own = tfRect.get()) own->setHeight(a + tongHeight + kBottomGap);
}

}  // namespace game
