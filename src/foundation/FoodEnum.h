#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// The kind of a food item.
enum class FoodEnum : int {
  other = 0,
  water = 1,  // drinks: cups, kettles, pouring
  hamburger_Piece = 2,
  hamburger_Bread = 3,
  stackFood = 4,  // a stack built from food pieces
};

}  // namespace game

template <>
struct eng::EnumNames<game::FoodEnum> {
  static constexpr std::pair<game::FoodEnum, std::string_view> table[] = {
      {game::FoodEnum::other, "other"},
      {game::FoodEnum::water, "water"},
      {game::FoodEnum::hamburger_Piece, "hamburger_Piece"},
      {game::FoodEnum::hamburger_Bread, "hamburger_Bread"},
      {game::FoodEnum::stackFood, "stackFood"},
  };
};
