/*
 * Replaces combining with stacking on release: the inherited MouseUp calls this ComplateFood,
 * where true ends the release and false lets it go on to HitVessel.
 */
#include "items/food/StackFood_FoodItem.h"

#include "scenes/MyGlobal.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(StackFood_FoodItem)

void StackFood_FoodItem::describe(eng::FieldTable<StackFood_FoodItem>& t) {
  t.field("stackedFoodSpr", &StackFood_FoodItem::stackedFoodSpr)
      .field("stackedMoveY", &StackFood_FoodItem::stackedMoveY);
}

bool StackFood_FoodItem::ComplateFood() {
  return hitSth()._StackFood(*this, MyGlobal::Instance(runtime()).Smoke_Food());
}

}  // namespace game
