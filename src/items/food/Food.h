#pragma once
#include <map>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "foundation/FoodEnum.h"
#include "foundation/GameEvents.h"
#include "vessels/Goods.h"

namespace game {

class FoodTitle;

// Something to eat: fed to a mouth, put into containers, thrown into the bin, or combined with a
// partner (the patty on the bun). Food is never used up: eaten, binned or combined, it comes back where
// the floor put it, in the colour it started with.
class Food : public Goods {
  ENG_COMPONENT(Food, Goods)

 public:
  Food();

  eng::Ref<eng::Node> hand_Tf;                  // the hand under the food while dragged
  eng::Color startColor{1};                     // the first picture's colour at start
  bool canRebuild_Trash_Eat = true;             // comes back after being eaten
  std::map<FoodEnum, FoodEnum> compoundTarget;  // partner kind -> what the two make; built on start
  OnFoodRebuild onFoodRebuild;                  // raised as it comes back; its listeners go after each raise

  static void describe(eng::FieldTable<Food>& t);

  void MouseDown() override;
  void OnTouchDrag() override;
  void MouseUp() override;
  void RebuildAndInVessel() override;
  void Reset() override;

  // On release: combined with (or stacked on) a partner it overlaps.
  virtual bool ComplateFood();
  // A mouth is taking the food.
  virtual void EatFoodCall(Vessel& target) { (void)target; }
  // Back to its start parent, place, sorting order and colour, at scale 1.
  void RebuildReset();

  FoodTitle* Title();
  FoodEnum Kind();
  // The first picture in the food's tree (what the child sees of it), or null.
  eng::SpriteRenderer* FirstSprite();

 protected:
  void onStart() override;

 private:
  void FoodDefaults();
};

}  // namespace game
