#pragma once
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "foundation/FoodEnum.h"

namespace game {

// The kind of a food item (or cup), and whether it may take part in combining and stacking now. While
// enabled its box collider is listed under its kind in DontDestory.AllFoodTitleColl, where the
// combining and stacking hits look for partners.
class FoodTitle : public eng::Component {
  ENG_COMPONENT(FoodTitle, eng::Component)

 public:
  FoodEnum foodType = FoodEnum::other;
  bool canComplate = true;

  static void describe(eng::FieldTable<FoodTitle>& t);

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
