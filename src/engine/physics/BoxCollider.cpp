#include "engine/physics/BoxCollider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaySweep.h"

namespace eng {

ENG_REGISTER_COMPONENT(BoxCollider)

void BoxCollider::describe(FieldTable<BoxCollider>& t) {
  t.field("center", &BoxCollider::center).field("size", &BoxCollider::size);
}

BoxCollider::~BoxCollider() {
  if (listSlot_ >= 0) runtime().physics().remove(*this);
}

void BoxCollider::onEnable() { runtime().physics().add(*this); }
void BoxCollider::onDisable() { runtime().physics().remove(*this); }

namespace {

// True when every local axis maps onto a world axis, so that the world box is the exact shape.
bool mapsAxesOntoAxes(const glm::mat3& m) {
  for (int c = 0; c < 3; ++c) {
    int nonZero = (m[c].x != 0) + (m[c].y != 0) + (m[c].z != 0);
    if (nonZero > 1) return false;
  }
  return true;
}

}  // namespace

void BoxCollider::buildCache(Cache& c, const glm::mat4& m) const {
  for (int i = 0; i < 4; ++i) c.axes[i] = glm::vec3(m[i]);
  c.center = center;
  c.size = size;
  glm::mat3 axes(m);
  glm::vec3 half = glm::abs(size) * 0.5f;
  glm::vec3 worldCenter(m * glm::vec4(center, 1));
  glm::vec3 worldHalf = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
  c.lo = worldCenter - worldHalf;
  c.hi = worldCenter + worldHalf;

  axisAligned_ = mapsAxesOntoAxes(axes);
  // A box squashed flat along an axis has no inverse; its world box is then as good a shape as any.
  if (!axisAligned_ && std::abs(glm::determinant(axes)) < 1e-12f) axisAligned_ = true;
  if (!axisAligned_) worldToBox_ = glm::inverse(m);
}

BoxCollider::Cache BoxCollider::currentCache() const {
  if (listSlot_ >= 0) return runtime().physics().cacheOf(*this);
  Cache c;
  buildCache(c, node().localToWorld());
  return c;
}

std::optional<float> BoxCollider::castBox(const RaySweep<3>& ray, const Cache& c) const {
  float enter;
  if (!ray.cast(c.lo, c.hi, enter)) return std::nullopt;
  if (axisAligned_) return enter;
  // The box's own space is an affine image of the world, so the ray parameter is the same there.
  Ray local{glm::vec3(worldToBox_ * glm::vec4(ray.origin, 1)),
            glm::vec3(worldToBox_ * glm::vec4(ray.direction, 0))};
  auto lt = Bounds{center, glm::abs(size) * 0.5f}.intersectRay(local);
  if (!lt || *lt > ray.maxDistance) return std::nullopt;
  return lt;
}

Bounds BoxCollider::worldBounds() const {
  Cache c = currentCache();
  return Bounds::fromMinMax(c.lo, c.hi);
}

std::optional<float> BoxCollider::intersectRay(const Ray& ray, float maxDistance) const {
  // A ray without a direction only finds the box around its origin.
  float len = glm::length(ray.direction);
  Cache c = currentCache();
  RaySweep<3> sweep(ray.origin, len > 0 ? ray.direction / len : glm::vec3(0), maxDistance);
  if (!sweep.overlaps(c.lo, c.hi)) return std::nullopt;
  return castBox(sweep, c);
}

}  // namespace eng
