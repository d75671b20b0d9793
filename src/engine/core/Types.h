#pragma once
#include <glm/glm.hpp>

namespace eng {

// RGBA, each 0..1, straight (not premultiplied) alpha.
using Color = glm::vec4;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// An axis-aligned box in world units.
struct Bounds {
  glm::vec3 center{0};
  glm::vec3 extents{0};  // half the size
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
  static Bounds fromMinMax(glm::vec3 lo, glm::vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

}  // namespace eng
