#pragma once
#include <array>

#include "engine/physics/Collider2D.h"

namespace eng {

// A rectangle of `size` around `offset`; turned and scaled with its node.
class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D, Collider2D)
 public:
  glm::vec2 size{1};

  static void describe(FieldTable<BoxCollider2D>& t);

 protected:
  bool shapeFieldsChanged() const override { return size != builtSize_; }
  void rebuildWorldShape(const PlaneTransform& toWorld, glm::vec2& lo, glm::vec2& hi) const override;
  bool worldContains(glm::vec2 p) const override;
  std::optional<float> worldRaycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const override;
  bool worldOverlapsBox(glm::vec2 lo, glm::vec2 hi) const override;
  bool worldOverlapsCircle(glm::vec2 center, float radius) const override;

 private:
  mutable glm::vec2 builtSize_{0};
  mutable std::array<glm::vec2, 4> corners_{};  // world, in outline order
};

}  // namespace eng
