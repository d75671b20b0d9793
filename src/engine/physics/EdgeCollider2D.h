#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/OutlineCache.h"

namespace eng {

// An open polyline of local `points` (moved by `offset`): a line with no inside, such as a floor
// line. Rays cross it; a point overlaps it only when it lies on the line (within a tiny tolerance).
// Defaults to a unit line along x.
class EdgeCollider2D : public Collider2D {
  ENG_COMPONENT(EdgeCollider2D, Collider2D)
 public:
  std::vector<glm::vec2> points{{-0.5f, 0}, {0.5f, 0}};

  static void describe(FieldTable<EdgeCollider2D>& t);

 protected:
  bool shapeFieldsChanged() const override { return line_.differsFrom(points); }
  void rebuildWorldShape(const PlaneTransform& toWorld, glm::vec2& lo, glm::vec2& hi) const override;
  bool worldContains(glm::vec2 p) const override;
  std::optional<float> worldRaycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const override;
  bool worldOverlapsBox(glm::vec2 lo, glm::vec2 hi) const override;
  bool worldOverlapsCircle(glm::vec2 center, float radius) const override;

 private:
  mutable OutlineCache line_;
};

}  // namespace eng
