#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// The look of a furniture's outline, which tells its state while the catalog is open.
enum class OutLineMatType : int {
  white = 0,   // placed
  red = 1,     // floating: it could not be placed
  yellow = 2,  // under a finger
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
