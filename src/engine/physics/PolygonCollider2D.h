#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/OutlineCache.h"

namespace eng {

// A closed outline of local `points` (moved by `offset`), concave allowed; the inside follows the
// even-odd rule. Fewer than three points enclose nothing. Defaults to a unit square.
class PolygonCollider2D : public Collider2D {
  ENG_COMPONENT(PolygonCollider2D, Collider2D)
 public:
  std::vector<glm::vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  static void describe(FieldTable<PolygonCollider2D>& t);

 protected:
  bool shapeFieldsChanged() const override { return outline_.differsFrom(points); }
  void rebuildWorldShape(const PlaneTransform& toWorld, glm::vec2& lo, glm::vec2& hi) const override;
  bool worldContains(glm::vec2 p) const override;
  std::optional<float> worldRaycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const override;
  bool worldOverlapsBox(glm::vec2 lo, glm::vec2 hi) const override;
  bool worldOverlapsCircle(glm::vec2 center, float radius) const override;

 private:
  mutable OutlineCache outline_;
};

}  // namespace eng
