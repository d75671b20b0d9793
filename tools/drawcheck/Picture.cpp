/*
 * Checks screenshots by counting pixels: whether a region changed between two pictures, whether a
 * colour is absent, and whether a region shows a colour. Files are first converted to one RGBA
 * layout, so the loops can read channels by byte position. Each check returns an empty string on
 * success and otherwise a message, which also covers files that cannot be read. Rectangles
 * measured from the bottom-left are turned into top-based rows before pixels are read.
 */
#include "Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace drawcheck {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The file as RGBA rows, top first; null with the reason in `problem`.
SurfacePtr loadRgba(const std::string& pngFile, std::string& problem) {
  SurfacePtr loaded(IMG_Load(pngFile.c_str()), SDL_FreeSurface);
  if (!loaded) {
    problem = "cannot read " + pngFile + ": " + SDL_GetError();
    // The deleter is a function pointer, so it has to be passed even with a null surface.
    return SurfacePtr(nullptr, SDL_FreeSurface);
  }
  // RGBA32 means the bytes R, G, B, A in memory order on every platform, which the indexes 0 to 3
  // below rely on. The loaded surface is freed on return; the caller owns the converted one.
  SurfacePtr picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!picture) problem = "cannot convert " + pngFile + ": " + SDL_GetError();
  return picture;
}

// Rows are `pitch` bytes apart, which can be more than 4 * w. Nothing is checked here: callers
// must keep x and y inside the picture, and the surface must outlive the pointer.
const Uint8* pixelAt(const SDL_Surface& s, int x, int y) {
  return static_cast<const Uint8*>(s.pixels) + size_t(y) * size_t(s.pitch) + size_t(x) * 4;
}

}  // namespace

std::string checkRegionChanged(const std::string& pngBefore, const std::string& pngAfter, int x, int y, int w,
                               int h, double percent) {
  std::string problem;
  SurfacePtr before = loadRgba(pngBefore, problem);
  if (!before) return problem;
  SurfacePtr after = loadRgba(pngAfter, problem);
  if (!after) return problem;
  if (before->w != after->w || before->h != after->h) return "cannot compare pictures of different sizes";
  // Surfaces store the top row first, while y counts from the bottom. In a picture 100 high, y 10
  // and h 20 give top 70, that is rows 70 to 89.
  int top = before->h - (y + h);
  // Also keeps the pixel loops in bounds and the area below from being zero.
  if (x < 0 || top < 0 || w <= 0 || h <= 0 || x + w > before->w || top + h > before->h)
    return "cannot compare: the rectangle is not inside the pictures";
  long changed = 0;
  for (int row = top; row < top + h; ++row)
    for (int col = x; col < x + w; ++col) {
      const Uint8 *a = pixelAt(*before, col, row), *b = pixelAt(*after, col, row);
      // One channel, alpha included, is enough, and the break counts a pixel only once. A
      // difference of exactly 8 still passes as unchanged.
      for (int c = 0; c < 4; ++c)
        if (std::abs(a[c] - b[c]) > 8) {
          ++changed;
          break;
        }
    }
  // 50 changed pixels in a 20 x 10 rectangle give 25%, which passes for a `percent` of 25.
  double share = 100.0 * double(changed) / (double(w) * double(h));
  if (share >= percent) return "";
  std::ostringstream out;
  out << "only " << share << "% of the rectangle changed (" << changed << " pixels), not " << percent << "%";
  return out.str();
}

std::string checkColourAbsent(const std::string& pngFile, int r, int g, int b, int tolerance) {
  std::string problem;
  SurfacePtr picture = loadRgba(pngFile, problem);
  if (!picture) return problem;
  long count = 0;
  // Starting outside the picture on both sides lets the first match set all four bounds.
  int minX = picture->w, minY = picture->h, maxX = -1, maxY = -1;
  for (int y = 0; y < picture->h; ++y) {
    const auto* row = static_cast<const Uint8*>(picture->pixels) + size_t(y) * size_t(picture->pitch);
    for (int x = 0; x < picture->w; ++x) {
      const Uint8* p = row + size_t(x) * 4;
      // The tolerance is inclusive: 100 with tolerance 5 accepts 95 to 105. Alpha is ignored.
      if (std::abs(p[0] - r) > tolerance || std::abs(p[1] - g) > tolerance || std::abs(p[2] - b) > tolerance)
        continue;
      // The scan goes on after a match because the message needs the full count and the box around
      // all matches, in coordinates from the top-left.
      ++count;
      minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
    }
  }
  if (count == 0) return "";
  std::ostringstream out;
  out << count << " pixels of " << pngFile << " show the colour, from (" << minX << ", " << minY << ") to ("
      << maxX << ", " << maxY << ")";
  return out.str();
}

namespace {

// Shared by the two colour checks below; `top` is already a row from the top. The rectangle is
// tested here, so callers may pass values that lie outside.
std::string regionColour(const SDL_Surface& picture_, int x, int top, int w, int h, int r, int g, int b,
                         int tolerance, double percent) {
  const SDL_Surface* picture = &picture_;
  if (x < 0 || top < 0 || w <= 0 || h <= 0 || x + w > picture->w || top + h > picture->h)
    return "cannot look: the rectangle is not inside the picture";
  const int want[3] = {r, g, b};
  long matching = 0;
  for (int row = top; row < top + h; ++row)
    for (int col = x; col < x + w; ++col) {
      const Uint8* p = pixelAt(*picture, col, row);
      bool same = true;
      // All three colour channels must match; alpha is not compared.
      for (int c = 0; c < 3; ++c) same = same && std::abs(p[c] - want[c]) <= tolerance;
      matching += same;
    }
  double share = 100.0 * double(matching) / (double(w) * double(h));
  if (share >= percent) return "";
  std::ostringstream out;
  out << "only " << share << "% of the rectangle is " << r << " " << g << " " << b << " (" << matching
      << " pixels), not " << percent << "%";
  return out.str();
}

}  // namespace

std::string checkRegionColour(const std::string& pngFile, int x, int y, int w, int h, int r, int g, int b,
                              int tolerance, double percent) {
  std::string problem;
  SurfacePtr picture = loadRgba(pngFile, problem);
  if (!picture) return problem;
  // A y below the picture is caught after the conversion: y -5 makes top + h exceed the height by
  // 5.
  return regionColour(*picture, x, picture->h - (y + h), w, h, r, g, b, tolerance, percent);
}

std::string checkScreenRectColour(const std::string& pngFile, int x, int top, int w, int h, int r, int g,
                                  int b, int tolerance, double percent) {
  std::string problem;
  SurfacePtr picture = loadRgba(pngFile, problem);
  if (!picture) return problem;
  // The rectangle already counts from the top, so it is passed on unconverted.
  return regionColour(*picture, x, top, w, h, r, g, b, tolerance, percent);
}

}  // namespace drawcheck
