#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// How a hat is shown.
enum class HatTypeEnum : int {
  Nothing = 0,
  InTou = 1,  // worn on the head
  Hold = 2,   // held in the hand
};

}  // namespace game

template <>
struct eng::EnumNames<game::HatTypeEnum> {
  static constexpr std::pair<game::HatTypeEnum, std::string_view> table[] = {
      {game::HatTypeEnum::Nothing, "Nothing"},
      {game::HatTypeEnum::InTou, "InTou"},
      {game::HatTypeEnum::Hold, "Hold"},
  };
};
