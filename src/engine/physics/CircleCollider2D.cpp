/*
 * Keeps a disc as a world centre and radius, filled in by the rebuild and read by all the tests.
 * The public getters first go through the base class's bounds so that they don't return stale
 * values.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/Geometry2D.h"

namespace eng {

ENG_REGISTER_COMPONENT(CircleCollider2D)

void CircleCollider2D::describe(FieldTable<CircleCollider2D>& t) {
  t.field("radius", &CircleCollider2D::radius);
}

glm::vec2 CircleCollider2D::worldCenter() const {
  bounds();  // brings the cache up to date
  return center_;
}

float CircleCollider2D::worldRadius() const {
  bounds();
  return worldRadius_;
}

void CircleCollider2D::rebuildWorldShape(const PlaneTransform& toWorld, glm::vec2& lo, glm::vec2& hi) const {
  builtRadius_ = radius;
  center_ = toWorld.apply(offset);
  // A negative radius counts as its size: -0.5 under a largest scale of 3 gives 1.5.
  worldRadius_ = std::abs(radius) * toWorld.largestScale();
  lo = center_ - worldRadius_;
  hi = center_ + worldRadius_;
}

bool CircleCollider2D::worldContains(glm::vec2 p) const {
  float r = worldRadius_ + geom2d::kTolerance;
  return glm::dot(p - center_, p - center_) <= r * r;
}

std::optional<float> CircleCollider2D::worldRaycast(glm::vec2 origin, glm::vec2 direction,
                                                    float maxDistance) const {
  auto t = geom2d::rayCircle(origin, direction, center_, worldRadius_);
  // The circle test isn't given the distance limit, so it is applied here.
  if (t && *t > maxDistance) return std::nullopt;
  return t;
}

bool CircleCollider2D::worldOverlapsBox(glm::vec2 lo, glm::vec2 hi) const {
  // A centre inside the box is its own nearest point, at distance 0. For a box from (0, 0) to (2,
  // 2) and a centre at (3, 1), it is (2, 1), so a radius of 1 just touches and counts.
  glm::vec2 nearest = glm::clamp(center_, lo, hi);
  return glm::dot(nearest - center_, nearest - center_) <= worldRadius_ * worldRadius_;
}

bool CircleCollider2D::worldOverlapsCircle(glm::vec2 center, float discRadius) const {
  float reach = worldRadius_ + discRadius;
  return glm::dot(center - center_, center - center_) <= reach * reach;
}

}  // namespace eng
