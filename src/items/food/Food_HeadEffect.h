#pragma once
#include <string>

#include "items/food/Food.h"

namespace game {

// A food that shows something on the eater's head a moment after it is eaten (steam puffs after a
// chili, a sparkling crown after a crown candy, ...).
class Food_HeadEffect : public Food {
  ENG_COMPONENT(Food_HeadEffect, Food)

 public:
  static constexpr float kDelay = 0.5f;  // seconds from the bite to the effect

  std::string effect;  // the effect template's resource path ("Effect/Head_Steam")

  static void describe(eng::FieldTable<Food_HeadEffect>& t);

  void EatFoodCall(Vessel& target) override;
};

}  // namespace game
