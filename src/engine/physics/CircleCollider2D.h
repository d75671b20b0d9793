#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// A disc of `radius` around `offset`. It stays round: the radius grows with the larger of the node's
// x and y scale.
class CircleCollider2D : public Collider2D {
  ENG_COMPONENT(CircleCollider2D, Collider2D)
 public:
  float radius = 0.5f;

  static void describe(FieldTable<CircleCollider2D>& t);

  // The world centre and radius.
  glm::vec2 worldCenter() const;
  float worldRadius() const;

 protected:
  bool shapeFieldsChanged() const override { return radius != builtRadius_; }
  void rebuildWorldShape(const PlaneTransform& toWorld, glm::vec2& lo, glm::vec2& hi) const override;
  bool worldContains(glm::vec2 p) const override;
  std::optional<float> worldRaycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const override;
  bool worldOverlapsBox(glm::vec2 lo, glm::vec2 hi) const override;
  bool worldOverlapsCircle(glm::vec2 center, float discRadius) const override;

 private:
  mutable float builtRadius_ = 0;
  mutable glm::vec2 center_{0};
  mutable float worldRadius_ = 0;
};

}  // namespace eng
