#pragma once
#include <string>

namespace drawcheck {

// No pixel of the PNG file is the colour (each channel within `tolerance`): where the clear colour shows,
// nothing was drawn. Empty when it holds, else how many pixels and where.
std::string checkColourAbsent(const std::string& pngFile, int r, int g, int b, int tolerance);

}  // namespace drawcheck
