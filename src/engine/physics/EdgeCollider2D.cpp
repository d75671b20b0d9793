/*
 * Answers 2D queries for an open polyline from the world points kept in line_, which
 * rebuildWorldShape must refresh before the tests below read them.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/Geometry2D.h"

namespace eng {

ENG_REGISTER_COMPONENT(EdgeCollider2D)

void EdgeCollider2D::describe(FieldTable<EdgeCollider2D>& t) { t.field("points", &EdgeCollider2D::points); }

void EdgeCollider2D::rebuildWorldShape(const PlaneTransform& toWorld, glm::vec2& lo, glm::vec2& hi) const {
  // With no points, lo and hi both become the node's origin and the tests below find nothing.
  line_.rebuild(points, offset, toWorld, lo, hi);
}

bool EdgeCollider2D::worldContains(glm::vec2 p) const {
  return geom2d::touchesOutline(line_.world, false, p);
}

std::optional<float> EdgeCollider2D::worldRaycast(glm::vec2 origin, glm::vec2 direction,
                                                  float maxDistance) const {
  return geom2d::rayOutline(line_.world, false, origin, direction, maxDistance);
}

bool EdgeCollider2D::worldOverlapsBox(glm::vec2 lo, glm::vec2 hi) const {
  // False means open: no segment joins last point to first, so a box between the arms of a U,
  // touching neither, misses.
  return geom2d::outlineOverlapsBox(line_.world, false, lo, hi);
}

bool EdgeCollider2D::worldOverlapsCircle(glm::vec2 center, float radius) const {
  return geom2d::outlineOverlapsCircle(line_.world, false, center, radius);
}

}  // namespace eng
