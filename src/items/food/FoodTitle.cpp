/*
 * Keeps the node's box colliders listed under its food kind for as long as the component is
 * enabled: onEnable adds them and onDisable sweeps them out of the shared lists.
 */
#include "items/food/FoodTitle.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(FoodTitle)

void FoodTitle::describe(eng::FieldTable<FoodTitle>& t) {
  t.field("foodType", &FoodTitle::foodType).field("canComplate", &FoodTitle::canComplate);
}

void FoodTitle::onEnable() {
  // Creates the list for a kind seen for the first time. Boxes already in it are not added twice.
  auto& list = DontDestory::Instance(runtime()).AllFoodTitleColl[foodType];
  for (eng::BoxCollider* box : node().getComponents<eng::BoxCollider>())
    if (std::none_of(list.begin(), list.end(),
                     [&](const eng::Ref<eng::BoxCollider>& c) { return c.get() == box; }))
      list.emplace_back(box);
}

void FoodTitle::onDisable() {
  // Takes only a keeper that already exists; without one there are no lists to leave.
  DontDestory* keeper = DontDestory::Existing(runtime());
  if (!keeper) return;
  // Under every kind, in case the kind was changed while listed; entries of colliders gone go too.
  for (auto& [kind, list] : keeper->AllFoodTitleColl)
    std::erase_if(list, [&](const eng::Ref<eng::BoxCollider>& c) {
      eng::BoxCollider* box = c.get();
      return !box || &box->node() == &node();
    });
}

}  // namespace game
