#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// What a full container does with the item it pushes out to make room.
enum class SetFull : int {
  noMove = 0,          // stays where it is, out of the container
  useGroundLine = 1,   // falls to the ground line
  useEndPos = 2,       // moves to the container's end position
  toOtherBox = 3,      // looks for another container straight below itself (the default)
  endPosOtherBox = 4,  // looks for another container below the container's end position
};

}  // namespace game

template <>
struct eng::EnumNames<game::SetFull> {
  static constexpr std::pair<game::SetFull, std::string_view> table[] = {
      {game::SetFull::noMove, "noMove"},
      {game::SetFull::useGroundLine, "useGroundLine"},
      {game::SetFull::useEndPos, "useEndPos"},
      {game::SetFull::toOtherBox, "toOtherBox"},
      {game::SetFull::endPosOtherBox, "endPosOtherBox"},
  };
};
