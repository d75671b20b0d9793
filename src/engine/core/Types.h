#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

namespace eng {

// RGBA, each 0..1, straight (not premultiplied) alpha.
using Color = glm::vec4;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Ray;

// An axis-aligned box in world units.
struct Bounds {
  glm::vec3 center{0};
  glm::vec3 extents{0};  // half the size
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
  static Bounds fromMinMax(glm::vec3 lo, glm::vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }

  // True when p lies inside or on a face.
  bool contains(const glm::vec3& p) const {
    glm::vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  // True when the boxes overlap; boxes that only touch count as overlapping.
  bool intersects(const Bounds& other) const {
    glm::vec3 d = glm::abs(other.center - center);
    glm::vec3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
  }
  // Grows the box to include p.
  void encapsulate(const glm::vec3& p) { *this = fromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  // Grows the box to include other.
  void encapsulate(const Bounds& other) {
    *this = fromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
  }
  // The world box around a flat (z = 0) local rectangle carried by a node's local-to-world matrix.
  static Bounds ofFlatRect(const glm::mat4& localToWorld, const Bounds& local) {
    glm::vec3 lo = local.min(), hi = local.max();
    Bounds world{glm::vec3(localToWorld * glm::vec4(lo.x, lo.y, 0, 1)), glm::vec3(0)};
    for (glm::vec2 corner : {glm::vec2(hi.x, lo.y), glm::vec2(hi.x, hi.y), glm::vec2(lo.x, hi.y)})
      world.encapsulate(glm::vec3(localToWorld * glm::vec4(corner, 0, 1)));
    return world;
  }
  // Where the ray enters the box, as a multiple of ray.direction (0 when the origin is inside), or
  // nothing when the ray misses it. Defined below Ray.
  std::optional<float> intersectRay(const Ray& ray) const;
};

// A half-line: origin + t * direction for t >= 0. Physics queries normalise the direction, so their
// distances are in world units.
struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
  glm::vec3 at(float t) const { return origin + direction * t; }
};

inline std::optional<float> Bounds::intersectRay(const Ray& ray) const {
  // Slab test; an axis the ray runs parallel to only checks that the origin lies between its faces.
  float enter = 0, leave = INFINITY;
  glm::vec3 lo = min(), hi = max();
  for (int i = 0; i < 3; ++i) {
    float o = ray.origin[i], d = ray.direction[i];
    if (d == 0) {
      if (o < lo[i] || o > hi[i]) return std::nullopt;
      continue;
    }
    float t1 = (lo[i] - o) / d, t2 = (hi[i] - o) / d;
    enter = std::max(enter, std::min(t1, t2));
    leave = std::min(leave, std::max(t1, t2));
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

// Layer masks: a node on layer n answers to bit 1 << n; a layer outside 0..31 answers to no bit, so
// only a query with AllLayers (which skips the test) finds it.
inline constexpr uint32_t AllLayers = 0xFFFFFFFFu;
inline constexpr uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

}  // namespace eng
