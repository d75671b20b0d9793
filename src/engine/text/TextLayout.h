#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"

namespace eng {

// One line of laid-out text: its coloured pieces left to right and its width.
struct TextLine {
  std::vector<TextRun> pieces;
  float width = 0;
};

// The width of a piece of text in one font, in the units the layout works in (raster pixels).
using MeasureText = std::function<float(std::string_view utf8)>;

// Breaks coloured runs into lines: at every line break of the text, and, when maxWidth > 0, before a
// word that would pass maxWidth. Latin words break at spaces (the space that ends a line is dropped);
// Chinese and Japanese text may break between any two characters, except before closing punctuation
// ("，" "。" "！" ...); a word wider than a whole line is cut between characters. A line's width is
// the width of its whole text, whatever its colours, so a colour change never moves a letter.
std::vector<TextLine> layoutText(const std::vector<TextRun>& runs, float maxWidth,
                                 const MeasureText& measure);

}  // namespace eng
