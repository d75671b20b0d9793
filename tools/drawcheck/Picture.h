#pragma once
#include <string>

namespace drawcheck {

// No pixel of the PNG file is the colour (each channel within `tolerance`): where the clear colour shows,
// nothing was drawn. Empty when it holds, else how many pixels and where.
std::string checkColourAbsent(const std::string& pngFile, int r, int g, int b, int tolerance);

// At least `percent` of the pixels inside the rectangle (screen pixels as dumps give them: x, y of its
// bottom-left corner from the bottom-left of the picture, width, height) differ between the two PNG
// files of the same size (any channel by more than 8): something else is drawn there. Empty when it
// holds, else how many differ.
std::string checkRegionChanged(const std::string& pngBefore, const std::string& pngAfter, int x, int y, int w,
                               int h, double percent);

// At least `percent` of the pixels inside the rectangle (as for checkRegionChanged) are the colour, each
// channel within `tolerance`: a stroke of paint, a picture in a frame. Empty when it holds, else how many
// are.
std::string checkRegionColour(const std::string& pngFile, int x, int y, int w, int h, int r, int g, int b,
                              int tolerance, double percent);
// The same for a rectangle given as a dump's screenRect (origin at the top-left).
std::string checkScreenRectColour(const std::string& pngFile, int x, int top, int w, int h, int r, int g,
                                  int b, int tolerance, double percent);

}  // namespace drawcheck
