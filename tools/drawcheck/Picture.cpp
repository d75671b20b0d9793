#include "Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace drawcheck {

std::string checkColourAbsent(const std::string& pngFile, int r, int g, int b, int tolerance) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(pngFile.c_str()), SDL_FreeSurface);
  if (!loaded) return "cannot read " + pngFile + ": " + SDL_GetError();
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!picture) return "cannot convert " + pngFile + ": " + SDL_GetError();
  long count = 0;
  int minX = picture->w, minY = picture->h, maxX = -1, maxY = -1;
  for (int y = 0; y < picture->h; ++y) {
    const auto* row = static_cast<const Uint8*>(picture->pixels) + size_t(y) * size_t(picture->pitch);
    for (int x = 0; x < picture->w; ++x) {
      const Uint8* p = row + size_t(x) * 4;
      if (std::abs(p[0] - r) > tolerance || std::abs(p[1] - g) > tolerance || std::abs(p[2] - b) > tolerance)
        continue;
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

}  // namespace drawcheck
