/*
 * Turns a picture file into straight-alpha ARGB pixels and finds the pixels of an image that are
 * not fully opaque. The file extension picks the path: an .svg is opened as a document and renders
 * just the requested part, while other files go through SDL_image, are scaled whole to fullSize
 * and are cropped afterwards. Both paths report failure as an empty optional with the reason in
 * error.
 */
#include "platform/sdl/PictureRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// A bitmap file as straight-alpha ARGB8888, scaled to fullSize when it differs.
std::optional<ArgbImage> loadBitmap(const std::filesystem::path& file, glm::ivec2 fullSize,
                                    std::string& error) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    error = IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (argb && (argb->w != fullSize.x || argb->h != fullSize.y)) {
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, fullSize.x, fullSize.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (scaled) {
      // A plain copy is needed here: with blending, a half-transparent red of 200 would land on
      // the empty target as about 100, and the alpha would no longer be straight.
      SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(argb, nullptr, scaled, nullptr);
    }
    SDL_FreeSurface(argb);
    // When the scaled surface could not be made this is null, so the check below reports SDL's
    // error for both failures.
    argb = scaled;
  }
  if (!argb) {
    error = SDL_GetError();
    return std::nullopt;
  }
  ArgbImage image;
  image.width = argb->w;
  image.height = argb->h;
  image.pixels.resize(size_t(argb->w) * size_t(argb->h));
  // Rows are copied one by one because a surface's pitch may be wider than its w * 4 bytes of
  // pixels.
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(&image.pixels[size_t(y) * argb->w],
                static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch, size_t(argb->w) * 4);
  SDL_FreeSurface(argb);
  return image;
}

ArgbImage crop(const ArgbImage& image, glm::ivec2 at, glm::ivec2 size) {
  ArgbImage out;
  out.width = size.x;
  out.height = size.y;
  out.pixels.assign(size_t(size.x) * size_t(size.y), 0);
  for (int y = 0; y < size.y && at.y + y < image.height; ++y)
    std::memcpy(&out.pixels[size_t(y) * size.x], &image.pixels[size_t(at.y + y) * image.width + at.x],
                size_t(std::min(size.x, image.width - at.x)) * 4);
  return out;
}

}  // namespace

std::optional<ArgbImage> rasterisePicture(const std::filesystem::path& file, glm::ivec2 fullSize,
                                          glm::ivec2 offset, glm::ivec2 size, std::string& error) {
  if (file.extension() == ".svg") {
    auto svg = SvgDocument::open(file, error);
    if (!svg) return std::nullopt;
    return svg->render(fullSize, offset, size);
  }
  auto image = loadBitmap(file, fullSize, error);
  if (!image || (offset == glm::ivec2(0) && size == fullSize)) return image;
  return crop(*image, offset, size);
}

SeeThrough seeThroughPixels(const ArgbImage& image, const std::vector<glm::vec4>& holes) {
  SeeThrough found;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      if ((image.pixels[size_t(y) * image.width + x] >> 24) == 255) continue;
      // Holes are half-open, so one with x 10 and width 5 covers columns 10 to 14.
      bool inHole = std::any_of(holes.begin(), holes.end(), [&](const glm::vec4& h) {
        return x >= h.x && x < h.x + h.z && y >= h.y && y < h.y + h.w;
      });
      if (inHole) continue;
      // The scan runs row by row, so first is the leftmost such pixel of the topmost row that has
      // one.
      if (found.count++ == 0) found.first = {x, y};
    }
  return found;
}

}  // namespace platform
