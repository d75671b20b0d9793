#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// A character's face. A value's name is the name of the face animation that shows it.
enum class CharacterFace : int {
  moren = 0,      // neutral
  xiao = 1,       // smiling
  chi = 2,        // eating
  shuijiao = 3,   // sleeping
  huazhuang = 4,  // being made up
};

}  // namespace game

template <>
struct eng::EnumNames<game::CharacterFace> {
  static constexpr std::pair<game::CharacterFace, std::string_view> table[] = {
      {game::CharacterFace::moren, "moren"},
      {game::CharacterFace::xiao, "xiao"},
      {game::CharacterFace::chi, "chi"},
      {game::CharacterFace::shuijiao, "shuijiao"},
      {game::CharacterFace::huazhuang, "huazhuang"},
  };
};

namespace game {

// The face named by an animation name; a name that is no face reads as the neutral one.
inline CharacterFace CharacterFaceFromName(std::string_view name) {
  return eng::enumFromName<CharacterFace>(name).value_or(CharacterFace::moren);
}

}  // namespace game
