/*
 * Answers point, ray, box and circle tests for a polygon from one cached world-space outline,
 * which rebuildWorldShape must refresh before the tests read it.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/Geometry2D.h"

namespace eng {

ENG_REGISTER_COMPONENT(PolygonCollider2D)

void PolygonCollider2D::describe(FieldTable<PolygonCollider2D>& t) {
  t.field("points", &PolygonCollider2D::points);
}

void PolygonCollider2D::rebuildWorldShape(const PlaneTransform& toWorld, glm::vec2& lo, glm::vec2& hi) const {
  outline_.rebuild(points, offset, toWorld, lo, hi);
}

bool PolygonCollider2D::worldContains(glm::vec2 p) const {
  return geom2d::polygonContains(outline_.world, p);
}

std::optional<float> PolygonCollider2D::worldRaycast(glm::vec2 origin, glm::vec2 direction,
                                                     float maxDistance) const {
  // Two points would still give the ray an edge to meet, so an outline that encloses nothing is
  // turned away first.
  if (outline_.world.size() < 3) return std::nullopt;
  return geom2d::rayOutline(outline_.world, true, origin, direction, maxDistance);
}

bool PolygonCollider2D::worldOverlapsBox(glm::vec2 lo, glm::vec2 hi) const {
  return outline_.world.size() >= 3 && geom2d::outlineOverlapsBox(outline_.world, true, lo, hi);
}

// The size check comes first, so one or two points never overlap, even when the disc covers them.
bool PolygonCollider2D::worldOverlapsCircle(glm::vec2 center, float radius) const {
  return outline_.world.size() >= 3 && geom2d::outlineOverlapsCircle(outline_.world, true, center, radius);
}

}  // namespace eng
