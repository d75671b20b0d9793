#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// How the depth of an item placed in a container is set.
enum class InVesselZBaseType : int {
  thisZ = 0,    // local depth from the item's height in the container (the default)
  Child0Z = 1,  // the same, offset by the depth of the container's first child
  posY = 2,     // world depth equal to the item's world height
};

}  // namespace game

template <>
struct eng::EnumNames<game::InVesselZBaseType> {
  static constexpr std::pair<game::InVesselZBaseType, std::string_view> table[] = {
      {game::InVesselZBaseType::thisZ, "thisZ"},
      {game::InVesselZBaseType::Child0Z, "Child0Z"},
      {game::InVesselZBaseType::posY, "posY"},
  };
};
