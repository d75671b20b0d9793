/*
 * Keeps one floor's lists of placed and dragged furniture, along with the count that decides
 * whether more may be handed out. onStart() settles which floor this is, subscribes to the catalog
 * and scene events and then builds the layout. From then on, closing the catalog or holding a
 * device key saves it, provided this floor is the active one. The count is kept apart from the
 * lists: adding to or removing from a list does not change it, so AddStuffCount() has to be called
 * as well.
 */
#include "furniture/FurnitureSceneGlobal.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/EventCodec.h"
#include "foundation/FindHelper.h"
#include "foundation/MyEvent.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/Furniture_Sites.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(FurnitureSceneGlobal)

void FurnitureSceneGlobal::describe(eng::FieldTable<FurnitureSceneGlobal>& t) {
  t.field("_furnitures_InScene", &FurnitureSceneGlobal::_furnitures_InScene)
      .field("frontWall_Coll2Ds", &FurnitureSceneGlobal::frontWall_Coll2Ds)
      .field("canOnGround_Tf", &FurnitureSceneGlobal::canOnGround_Tf)
      .field("ceiling_Par", &FurnitureSceneGlobal::ceiling_Par)
      .field("dragedFurnitures", &FurnitureSceneGlobal::dragedFurnitures)
      .field("createdFurnitureCount", &FurnitureSceneGlobal::createdFurnitureCount)
      .field("nowSceneType", &FurnitureSceneGlobal::nowSceneType)
      .field("furnitureBanCanUse", &FurnitureSceneGlobal::furnitureBanCanUse)
      .field("onBanCanUseChanged", &FurnitureSceneGlobal::onBanCanUseChanged)
      .field("keepSavedLayout", &FurnitureSceneGlobal::keepSavedLayout);
}

void FurnitureSceneGlobal::onCreate() {
  // The lookup by name is a fallback; a node already set in the scene data is kept.
  if (!canOnGround_Tf.get()) canOnGround_Tf = FindHelper::FindChild(node(), "DropPoint");
  if (!ceiling_Par.get()) ceiling_Par = FindHelper::FindChild(node(), "Ceiling");
}

void FurnitureSceneGlobal::onStart() {
  eng::Runtime& rt = runtime();
  // The floor of the registry is the root it sits on; a root not named after a floor takes the one shown.
  auto named = eng::enumFromName<SceneNameType>(node().name());
  // Must be set before InitFurniture() and before any handler can run, since they all compare or
  // pass nowSceneType.
  nowSceneType = named ? *named : MyGlobal::Instance(rt).ActiveScene_Enum;
  FurnitureGlobal& global = FurnitureGlobal::Instance(rt);
  global.onCloseFurnitureBanshiClick.add(*this, [this] {
    if (MyGlobal::Instance(runtime()).ActiveScene_Enum == nowSceneType) SaveAllFurnitureData(nowSceneType);
  });
  InitFurniture(nowSceneType);
  MyEvent& hub = MyEvent::Instance(rt);
  hub.LoadSceneDone.add(*this, [this](SceneNameType scene) {
    // Strictly below the limit: with one place left the catalog may still hand out a piece, and at
    // the limit it may not.
    if (scene == nowSceneType)
      SetFurnitureBanCanUse(createdFurnitureCount < FurnitureGlobal::maxFurnitureCountEachScene);
  });
  hub.GetMyData.add(*this, [this] {
    if (DontDestory::Instance(runtime()).lastSceneName == nowSceneType) SetFurnitureBanCanUse(true);
  });
}

void FurnitureSceneGlobal::onUpdate() {
  // A held back, home or menu key may be the game going away: the layout is saved while it is held.
  const eng::Input& input = runtime().input();
  // Tests for held keys, not for a press, so the save is repeated on every update while one of
  // them is down.
  const bool held =
      input.key(eng::DeviceKey::Back) || input.key(eng::DeviceKey::Home) || input.key(eng::DeviceKey::Menu);
  if (held && MyGlobal::Instance(runtime()).ActiveScene_Enum == nowSceneType)
    SaveAllFurnitureData(nowSceneType);
}

std::map<FurnitureSiteType, std::vector<eng::Ref<Furniture>>>& FurnitureSceneGlobal::Furnitures_InScene() {
  // Indexing the map creates an empty list for each site, so loops over the map meet every site
  // even before anything is placed.
  if (_furnitures_InScene.empty())
    for (FurnitureSiteType site : kAllFurnitureSites) _furnitures_InScene[site];
  return _furnitures_InScene;
}

std::vector<eng::Ref<Furniture>>& FurnitureSceneGlobal::SiteList(FurnitureSiteType site) {
  return Furnitures_InScene()[site];
}

void FurnitureSceneGlobal::AddToSite(Furniture& f) {
  // Removing first keeps a piece in one list at most. Adding it again moves it to the end, which
  // changes the order of placing.
  RemoveFromSites(f);
  SiteList(f.siteType).push_back(&f);
}

void FurnitureSceneGlobal::RemoveFromSites(Furniture& f) {
  // References whose furniture is gone are dropped in the same pass, so the lists are tidied
  // whenever any piece is added or removed.
  for (auto& [site, list] : Furnitures_InScene())
    std::erase_if(list, [&](const eng::Ref<Furniture>& r) { return r.get() == &f || !r.get(); });
}

void FurnitureSceneGlobal::AddDraged(Furniture& f) {
  if (!IsDraged(f)) dragedFurnitures.push_back(&f);
}

void FurnitureSceneGlobal::RemoveDraged(Furniture& f) {
  std::erase_if(dragedFurnitures, [&](const eng::Ref<Furniture>& r) { return r.get() == &f || !r.get(); });
}

bool FurnitureSceneGlobal::IsDraged(const Furniture& f) const {
  return std::any_of(dragedFurnitures.begin(), dragedFurnitures.end(),
                     [&](const eng::Ref<Furniture>& r) { return r.get() == &f; });
}

const std::vector<eng::Ref<Furniture>>* FurnitureSceneGlobal::ListHolding(const Furniture& f) const {
  // Reads the map directly, as a const method cannot create the lists; before first use it is
  // empty and the answer is null. The returned pointer is to the registry's own list, so its
  // contents change with later adds and removes.
  for (const auto& [site, list] : _furnitures_InScene)
    for (const eng::Ref<Furniture>& r : list)
      if (r.get() == &f) return &list;
  return nullptr;
}

void FurnitureSceneGlobal::AddStuffCount(int addedCount) {
  // Takes a negative number for removed pieces. The flag is worked out again on each call, so
  // dropping from the limit to one below it opens the catalog again.
  createdFurnitureCount += addedCount;
  SetFurnitureBanCanUse(createdFurnitureCount < FurnitureGlobal::maxFurnitureCountEachScene);
}

void FurnitureSceneGlobal::SetFurnitureBanCanUse(bool canUse) {
  // Set before the event, so that a listener reading the field sees the new value. The event is
  // raised even when the value is unchanged.
  furnitureBanCanUse = canUse;
  onBanCanUseChanged.invoke(canUse);
}

FurnitureSiteType FurnitureSceneGlobal::SiteOf(const Furniture& f) {
  if (dynamic_cast<const Furniture_Ceiling*>(&f)) return FurnitureSiteType::Ceiling;
  if (dynamic_cast<const Furniture_FrontWall*>(&f)) return FurnitureSiteType::FrontWall;
  if (dynamic_cast<const Furniture_InGround*>(&f)) return FurnitureSiteType::InGround;
  // Anything that is none of the three kinds above stands on the floor, so the result is never
  // none or toy.
  return FurnitureSiteType::OnGround;
}

}  // namespace game
