/*
 * Keeps a rectangle as four world-space corners and answers the point, ray, box and circle tests
 * from them. The corners are computed when the base class rebuilds the shape, so the tests rely on
 * that having happened first.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/Geometry2D.h"

namespace eng {

ENG_REGISTER_COMPONENT(BoxCollider2D)

void BoxCollider2D::describe(FieldTable<BoxCollider2D>& t) { t.field("size", &BoxCollider2D::size); }

void BoxCollider2D::rebuildWorldShape(const PlaneTransform& toWorld, glm::vec2& lo, glm::vec2& hi) const {
  builtSize_ = size;
  glm::vec2 h = size * 0.5f;
  const glm::vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  // The offset is added before the transform, so it turns and scales with the node.
  for (int i = 0; i < 4; ++i) corners_[i] = toWorld.apply(local[i] + offset);
  // Takes all four corners, since a turn, a mirroring or a negative size can make any of them the
  // extreme one.
  lo = glm::min(glm::min(corners_[0], corners_[1]), glm::min(corners_[2], corners_[3]));
  hi = glm::max(glm::max(corners_[0], corners_[1]), glm::max(corners_[2], corners_[3]));
}

bool BoxCollider2D::worldContains(glm::vec2 p) const { return geom2d::polygonContains(corners_, p); }

std::optional<float> BoxCollider2D::worldRaycast(glm::vec2 origin, glm::vec2 direction,
                                                 float maxDistance) const {
  return geom2d::rayOutline(corners_, true, origin, direction, maxDistance);
}

bool BoxCollider2D::worldOverlapsBox(glm::vec2 lo, glm::vec2 hi) const {
  return geom2d::outlineOverlapsBox(corners_, true, lo, hi);
}

bool BoxCollider2D::worldOverlapsCircle(glm::vec2 center, float radius) const {
  return geom2d::outlineOverlapsCircle(corners_, true, center, radius);
}

}  // namespace eng
