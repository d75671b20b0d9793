/*
 * Gives the headwear kinds fixed integer values and ties each to its name for reflection; a new
 * kind needs an entry in both lists.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// Kinds of headwear.
enum class TouShiType : int {
  hat = 0,
  glasses = 1,
  eyeMask = 2,
  faceMask = 3,
};

}  // namespace game

template <>
struct eng::EnumNames<game::TouShiType> {
  static constexpr std::pair<game::TouShiType, std::string_view> table[] = {
      {game::TouShiType::hat, "hat"},
      {game::TouShiType::glasses, "glasses"},
      {game::TouShiType::eyeMask, "eyeMask"},
      {game::TouShiType::faceMask, "faceMask"},
  };
};
