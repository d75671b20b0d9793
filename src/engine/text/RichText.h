#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"

namespace eng {

// A stretch of text in one colour.
struct TextRun {
  std::string text;  // UTF-8
  Color color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits text with colour tags into runs. Understood: <color=#RRGGBB>, <color=#RRGGBBAA>, the short forms
// #RGB and #RGBA, a few colour names (<color=red>), the value optionally in quotes, tag names in any
// case; </color> goes back to the colour outside. Tags nest. Anything else that looks like a tag (an
// unknown tag, a colour that cannot be read, a </color> with nothing open, a '<' never closed) is kept
// as text, and a colour left open runs to the end. Adjacent runs of one colour are merged; runs are
// never empty, so an empty or tag-only text gives no run.
std::vector<TextRun> parseRichText(std::string_view text, const Color& base);

// The text with the colour tags taken out: what parseRichText's runs spell, joined.
std::string stripRichText(std::string_view text);

// A colour value as colour tags write it ("#ff8000", "#00000000", "red"), or none.
std::optional<Color> parseTagColor(std::string_view value);

}  // namespace eng
