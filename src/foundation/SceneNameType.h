#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// The game's scenes. A value's name is also the name of the scene's root node in "Main".
enum class SceneNameType : int {
  Nothing = 0,
  Loading = 1,
  SelectRoom = 2,
  Floor1 = 3,
  Floor2 = 4,
  Floor3 = 5,
  Floor4 = 6,
  Floor5 = 7,
  Floor6 = 8,
};

}  // namespace game

template <>
struct eng::EnumNames<game::SceneNameType> {
  static constexpr std::pair<game::SceneNameType, std::string_view> table[] = {
      {game::SceneNameType::Nothing, "Nothing"},       {game::SceneNameType::Loading, "Loading"},
      {game::SceneNameType::SelectRoom, "SelectRoom"}, {game::SceneNameType::Floor1, "Floor1"},
      {game::SceneNameType::Floor2, "Floor2"},         {game::SceneNameType::Floor3, "Floor3"},
      {game::SceneNameType::Floor4, "Floor4"},         {game::SceneNameType::Floor5, "Floor5"},
      {game::SceneNameType::Floor6, "Floor6"},
  };
};
