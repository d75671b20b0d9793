#pragma once
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "foundation/FoodEnum.h"

namespace game {

// The kind of a food item or a cup. While enabled, the node's box colliders are listed under that kind
// in DontDestory.AllFoodTitleColl, where pouring and combining look for what they reach.
class FoodTitle : public eng::Component {
  ENG_COMPONENT(FoodTitle, eng::Component)

 public:
  FoodEnum foodType = FoodEnum::other;
  bool canComplate = true;  // may take part in combining and stacking now

  static void describe(eng::FieldTable<FoodTitle>& t);

  // Changes the kind, listing the colliders under the new one from now on.
  void SetFoodType(FoodEnum kind);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void Register();
  void Unregister();
};

}  // namespace game
