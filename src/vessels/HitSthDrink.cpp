// The hits of pouring and drinking: what a stream reaches, and the mouth a full cup is held to.
#include <algorithm>

#include "characters/CharaMouthVessel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "foundation/MyUtil.h"
#include "items/food/FoodTitle.h"
#include "scenes/DontDestory.h"
#include "vessels/CantEatTitle.h"
#include "vessels/HitSth.h"
#include "vessels/ICharaVesselPar.h"

namespace game {

// Clears the result first, so a mouth from the last frame does not linger: the reference is set
// exactly when this returns true.
bool HitSth::_HitMouth_OnDrag(eng::BoxCollider& itemColl, eng::Ref<eng::Node>& mouth) {
  mouth.reset();
  DontDestory* keeper = DontDestory::Existing(runtime());
  if (!keeper) return false;
  auto it = keeper->AllCharaVesselDic.find(_MyTitleEnum::character_Mouth);
  if (it == keeper->AllCharaVesselDic.end()) return false;

  std::vector<ICharaSlot*> mouths;
  for (const eng::Ref<eng::Component>& ref : it->second)
    if (auto* slot = dynamic_cast<ICharaSlot*>(ref.live())) mouths.push_back(slot);
  // The front-most mouth, with the smallest z, is tried first.
  std::stable_sort(mouths.begin(), mouths.end(), [](ICharaSlot* a, ICharaSlot* b) {
    return a->SlotNode().position().z < b->SlotNode().position().z;
  });

  const FoodTitle* title = itemColl.node().getComponent<FoodTitle>();
  // An item without a FoodTitle counts as other, so a mouth that lists other refuses it.
  const FoodEnum kind = title ? title->foodType : FoodEnum::other;
  const eng::Bounds box = itemColl.worldBounds();
  for (ICharaSlot* slot : mouths) {
    if (!slot->SlotUsable() || !MyUtil::Contains_IgnoreZ(box, slot->HitPoint())) continue;
    const CantEatTitle* refuses = slot->SlotNode().getComponent<CantEatTitle>();
    // A refusal does not end the search; a mouth further back that the item also covers may still
    // take it.
    if (refuses &&
        std::find(refuses->CantEat.begin(), refuses->CantEat.end(), kind) != refuses->CantEat.end())
      continue;
    mouth = &slot->SlotNode();
    return true;
  }
  return false;
}

std::vector<eng::BoxCollider*> HitSth::_HitSthOnDrag(eng::BoxCollider& itemColl,
                                                     const std::vector<FoodEnum>& kinds) {
  // The item itself is left out, since it would overlap its own box whenever its kind is among
  // those asked for.
  return _HitSthOnDrag(itemColl.worldBounds(), kinds, &itemColl);
}

std::vector<eng::BoxCollider*> HitSth::_HitSthOnDrag(const eng::Bounds& area,
                                                     const std::vector<FoodEnum>& kinds,
                                                     const eng::BoxCollider* except) {
  std::vector<eng::BoxCollider*> found;
  DontDestory* keeper = DontDestory::Existing(runtime());
  if (!keeper) return found;
  // Results are grouped in the order of kinds, not by distance or depth, and a kind given twice
  // yields its colliders twice.
  for (FoodEnum kind : kinds) {
    auto it = keeper->AllFoodTitleColl.find(kind);
    if (it == keeper->AllFoodTitleColl.end()) continue;
    for (const eng::Ref<eng::BoxCollider>& ref : it->second) {
      eng::BoxCollider* other = ref.live();
      // Registered colliders can be switched off, as during a respawn, or sit on inactive nodes;
      // those are not hit.
      if (!other || other == except || !other->enabled() || !other->node().activeInHierarchy()) continue;
      // The pointers returned are plain ones, so use them at once and do not keep them across
      // frames.
      if (MyUtil::Intersects_IgnoreZ(area, other->worldBounds())) found.push_back(other);
    }
  }
  return found;
}

}  // namespace game
