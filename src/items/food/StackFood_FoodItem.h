#pragma once
#include <string>

#include "items/food/Food.h"

namespace game {

// A piece that goes on a stack (a slice of a burger): released over a stack target of a partner kind it
// leaves its picture there and goes back to where it started. It never makes a new item.
class StackFood_FoodItem : public Food {
  ENG_COMPONENT(StackFood_FoodItem, Food)

 public:
  std::string stackedFoodSpr;  // the picture it leaves on a stack
  float stackedMoveY = 0;      // world units it adds to a stack's height

  static void describe(eng::FieldTable<StackFood_FoodItem>& t);

  bool ComplateFood() override;
};

}  // namespace game
