#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// The kind of outfit worn: in a dress the legs stay still and do not bend on a chair.
enum class clothesType : int { normal = 0, dress = 1 };

}  // namespace game

template <>
struct eng::EnumNames<game::clothesType> {
  static constexpr std::pair<game::clothesType, std::string_view> table[] = {
      {game::clothesType::normal, "normal"},
      {game::clothesType::dress, "dress"},
  };
};
