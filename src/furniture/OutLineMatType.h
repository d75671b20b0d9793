#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// The look of a furniture's outline while the catalog is open: placed, floating on the tray (it pulses),
// or under a finger.
enum class OutLineMatType : int {
  white = 0,
  red = 1,
  yellow = 2,
};

}  // namespace game

template <>
struct eng::EnumNames<game::OutLineMatType> {
  static constexpr std::pair<game::OutLineMatType, std::string_view> table[] = {
      {game::OutLineMatType::white, "white"},
      {game::OutLineMatType::red, "red"},
      {game::OutLineMatType::yellow, "yellow"},
  };
};
