#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

// The world-space copy of a list of local points (a polygon's outline, an edge's polyline), with the
// local points it was made from, so that a change to the field is noticed.
struct OutlineCache {
  std::vector<glm::vec2> local;  // the field as last built
  std::vector<glm::vec2> world;

  bool differsFrom(const std::vector<glm::vec2>& points) const { return points != local; }

  void rebuild(const std::vector<glm::vec2>& points, glm::vec2 offset, const PlaneTransform& toWorld,
               glm::vec2& lo, glm::vec2& hi) {
    local = points;
    world.resize(points.size());
    lo = hi = toWorld.origin;  // an empty shape sits at its node
    for (size_t i = 0; i < points.size(); ++i) {
      world[i] = toWorld.apply(points[i] + offset);
      lo = i == 0 ? world[i] : glm::min(lo, world[i]);
      hi = i == 0 ? world[i] : glm::max(hi, world[i]);
    }
  }
};

}  // namespace eng
