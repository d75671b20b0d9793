#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/SvgRaster.h"

namespace platform {

// A picture file (SVG, or a bitmap SDL_image reads) drawn at fullSize pixels, the part of it at offset
// of the given size, straight alpha. Safe on any thread. None, with the reason in error, when the file
// cannot be read.
std::optional<ArgbImage> rasterisePicture(const std::filesystem::path& file, glm::ivec2 fullSize,
                                          glm::ivec2 offset, glm::ivec2 size, std::string& error);

// The pixels of an image whose alpha is below 255, outside the given holes (x, y, w, h in the image's
// pixels), counted; and the first of them.
struct SeeThrough {
  size_t count = 0;
  glm::ivec2 first{-1};
};
SeeThrough seeThroughPixels(const ArgbImage& image, const std::vector<glm::vec4>& holes);

}  // namespace platform
