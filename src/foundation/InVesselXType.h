#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// How the horizontal range of a container with several outline points is found.
enum class InVesselXType : int {
  nearby = 0,         // the outline's width at the height of the point nearest the drop
  limitInVessel = 1,  // from the leftmost to the rightmost outline point (the default)
};

}  // namespace game

template <>
struct eng::EnumNames<game::InVesselXType> {
  static constexpr std::pair<game::InVesselXType, std::string_view> table[] = {
      {game::InVesselXType::nearby, "nearby"},
      {game::InVesselXType::limitInVessel, "limitInVessel"},
  };
};
