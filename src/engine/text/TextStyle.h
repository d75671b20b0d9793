#pragma once
#include <glm/glm.hpp>
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace eng {

// How the lines of a text line up with each other.
enum class TextAlignment { Left, Center, Right };

// Which point of a text block sits on a world text's node, and where a UI text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The anchor as a fraction of the block from its bottom-left (UpperLeft is (0, 1)).
inline glm::vec2 anchorFraction(TextAnchor a) {
  int i = static_cast<int>(a);
  return {float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f};
}

// The line alignment that goes with an anchor's column.
inline TextAlignment alignmentOf(TextAnchor a) { return static_cast<TextAlignment>(static_cast<int>(a) % 3); }

template <>
struct EnumNames<TextAlignment> {
  static constexpr std::pair<TextAlignment, std::string_view> table[] = {
      {TextAlignment::Left, "Left"}, {TextAlignment::Center, "Center"}, {TextAlignment::Right, "Right"}};
};

template <>
struct EnumNames<TextAnchor> {
  static constexpr std::pair<TextAnchor, std::string_view> table[] = {
      {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
      {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
      {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
      {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
      {TextAnchor::LowerRight, "LowerRight"}};
};

}  // namespace eng
