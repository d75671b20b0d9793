#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// Where a placed furniture stands; each value has its own list in the floor's registry. A saved layout
// stores the number.
enum class FurnitureSiteType : int {
  none = 0,       // not configured
  InGround = 1,   // set into the floor (rugs), drawn behind everything else on the floor
  OnGround = 2,   // standing on the floor
  FrontWall = 3,  // hung on the back wall
  Ceiling = 4,    // hanging from the ceiling
  toy = 5,        // a catalog item that is an ordinary item, never in a site list
};

inline constexpr FurnitureSiteType kAllFurnitureSites[] = {
    FurnitureSiteType::none,      FurnitureSiteType::InGround, FurnitureSiteType::OnGround,
    FurnitureSiteType::FrontWall, FurnitureSiteType::Ceiling,  FurnitureSiteType::toy};

}  // namespace game

template <>
struct eng::EnumNames<game::FurnitureSiteType> {
  static constexpr std::pair<game::FurnitureSiteType, std::string_view> table[] = {
      {game::FurnitureSiteType::none, "none"},         {game::FurnitureSiteType::InGround, "InGround"},
      {game::FurnitureSiteType::OnGround, "OnGround"}, {game::FurnitureSiteType::FrontWall, "FrontWall"},
      {game::FurnitureSiteType::Ceiling, "Ceiling"},   {game::FurnitureSiteType::toy, "toy"},
  };
};
