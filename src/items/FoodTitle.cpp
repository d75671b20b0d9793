/*
 * Keeps a node's box colliders listed under its food kind in the shared AllFoodTitleColl table.
 * Enabling adds them, disabling removes them, and SetFoodType moves them from one list to another.
 * The table is keyed by foodType, so an enabled component should change kind through SetFoodType
 * and not by writing the field.
 */
#include "items/FoodTitle.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(FoodTitle)

void FoodTitle::describe(eng::FieldTable<FoodTitle>& t) {
  t.field("foodType", &FoodTitle::foodType).field("canComplate", &FoodTitle::canComplate);
}

void FoodTitle::onEnable() { Register(); }

void FoodTitle::onDisable() { Unregister(); }

void FoodTitle::SetFoodType(FoodEnum kind) {
  if (kind == foodType) return;
  const bool listed = isActiveAndEnabled();
  // Unregister looks in the list of the current foodType, so it has to run before the kind
  // changes.
  if (listed) Unregister();
  foodType = kind;
  if (listed) Register();
}

void FoodTitle::Register() {
  auto& list = DontDestory::Instance(runtime()).AllFoodTitleColl[foodType];
  for (eng::BoxCollider* box : node().getComponents<eng::BoxCollider>())
    if (std::none_of(list.begin(), list.end(), [box](const auto& r) { return r.get() == box; }))
      list.push_back(box);
}

void FoodTitle::Unregister() {
  // The keeper may already be gone when the game closes.
  DontDestory* keeper = DontDestory::Existing(runtime());
  if (!keeper) return;
  auto it = keeper->AllFoodTitleColl.find(foodType);
  if (it == keeper->AllFoodTitleColl.end()) return;
  std::erase_if(it->second, [this](const eng::Ref<eng::BoxCollider>& r) {
    eng::BoxCollider* box = r.get();
    // Entries are matched by node, which also catches colliders that were listed and then removed
    // from the lookup; dead references are swept out on the way.
    return !box || &box->node() == &node();
  });
}

}  // namespace game
