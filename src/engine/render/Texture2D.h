#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace eng {

// One pixel of a painted picture: red, green, blue, alpha, 0..255 each, straight alpha.
using Pixel = glm::u8vec4;

// A picture painted on the CPU (the painting board, a captured photo, an outline): RGBA, 8 bits per
// channel, straight alpha. Row 0 is the bottom row, so pixel (x, y) shows where a sprite of the picture
// has its local x and y (y up, as in the world). Changes reach the screen after apply().
class Texture2D {
 public:
  // Transparent black.
  Texture2D(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  glm::ivec2 size() const { return {width_, height_}; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Transparent black outside the picture.
  Pixel getPixel(int x, int y) const { return contains(x, y) ? pixels_[index(x, y)] : Pixel(0); }
  // Ignored outside the picture.
  void setPixel(int x, int y, Pixel p) {
    if (contains(x, y)) pixels_[index(x, y)] = p;
  }
  // The same with 0..1 colours (rounded to the nearest step).
  Color getPixelColor(int x, int y) const { return Color(getPixel(x, y)) / 255.0f; }
  void setPixelColor(int x, int y, const Color& c) { setPixel(x, y, toPixel(c)); }
  void fill(Pixel p);

  // Rows bottom first, each left to right.
  std::span<const Pixel> pixels() const { return pixels_; }
  std::span<Pixel> pixels() { return pixels_; }

  // Marks the pixels as changed: a backend showing the picture uploads it again before its next draw.
  void apply() { ++version_; }
  // Grows with every apply(); a backend compares it with the version it uploaded.
  uint64_t version() const { return version_; }

  // A name for debug lines and dumps.
  std::string name;

  static Pixel toPixel(const Color& c);

 private:
  size_t index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }
  int width_, height_;
  std::vector<Pixel> pixels_;
  uint64_t version_ = 1;
};

}  // namespace eng
