#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// The six body pieces an outfit is drawn from, in drawing-data order. Each name is also the name of
// the sprite node that shows the piece on a character or a mannequin.
enum class BodyEnum : int { CLArm = 0, CBody = 1, CRArm = 2, CLLeg = 3, CRLeg = 4, Cape = 5 };

inline constexpr std::array<BodyEnum, 6> kAllBodyPieces{BodyEnum::CLArm, BodyEnum::CBody, BodyEnum::CRArm,
                                                        BodyEnum::CLLeg, BodyEnum::CRLeg, BodyEnum::Cape};

}  // namespace game

template <>
struct eng::EnumNames<game::BodyEnum> {
  static constexpr std::pair<game::BodyEnum, std::string_view> table[] = {
      {game::BodyEnum::CLArm, "CLArm"}, {game::BodyEnum::CBody, "CBody"}, {game::BodyEnum::CRArm, "CRArm"},
      {game::BodyEnum::CLLeg, "CLLeg"}, {game::BodyEnum::CRLeg, "CRLeg"}, {game::BodyEnum::Cape, "Cape"},
  };
};
