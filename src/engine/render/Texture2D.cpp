/*
 * Allocates and clears CPU pictures and converts 0..1 colours to bytes.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

Texture2D::Texture2D(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(size_t(width_) * size_t(height_), Pixel(0)) {}

void Texture2D::fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

Pixel Texture2D::toPixel(const Color& c) {
  // Clamping first keeps 1.5 at 255 instead of wrapping; 0.5 scales to 127.5 and rounds to 128.
  auto channel = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.x), channel(c.y), channel(c.z), channel(c.w)};
}

}  // namespace eng
