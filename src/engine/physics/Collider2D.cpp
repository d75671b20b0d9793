/*
 * Does the part of a 2D collider's work that doesn't depend on its shape: joining and leaving the
 * physics world, caching, and rejecting queries by world bounds. Each public query fetches the
 * cache first, then tests the bounds, and only then calls the subclass's exact test. That order
 * matters, because building the cache also fills the world shape that the exact tests read.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaySweep.h"

namespace eng {

ENG_REGISTER_COMPONENT(Collider2D)

void Collider2D::describe(FieldTable<Collider2D>& t) {
  t.field("offset", &Collider2D::offset).field("isTrigger", &Collider2D::isTrigger);
}

Collider2D::~Collider2D() {
  // The subclass part is already destroyed here, so removal can't rely on the shape's virtual
  // methods.
  if (listSlot_ >= 0) runtime().physics().remove(*this);
}

void Collider2D::onEnable() { runtime().physics().add(*this); }
void Collider2D::onDisable() { runtime().physics().remove(*this); }

void Collider2D::buildCache(Cache& c, const glm::mat4& m) const {
  c.axisX = bits64(&m[0][0]);
  c.axisY = bits64(&m[1][0]);
  c.originXY = bits64(&m[3][0]);
  c.offset = bits64(&offset[0]);
  c.z = m[3].z;
  // Besides returning the bounds, this makes the subclass update its own world shape, so cache and
  // shape change together.
  rebuildWorldShape({glm::vec2(m[0]), glm::vec2(m[1]), glm::vec2(m[3])}, c.lo, c.hi);
}

Collider2D::Cache Collider2D::currentCache() const {
  // A listed collider uses the cache held by the physics world; an unlisted one rebuilds on every
  // call.
  if (listSlot_ >= 0) return runtime().physics().cacheOf(*this);
  Cache c;
  buildCache(c, node().localToWorld());
  return c;
}

Bounds Collider2D::bounds() const {
  Cache c = currentCache();
  return Bounds::fromMinMax(glm::vec3(c.lo, c.z), glm::vec3(c.hi, c.z));
}

bool Collider2D::overlapPoint(glm::vec2 p) const {
  Cache c = currentCache();
  constexpr float tol = geom2d::kTolerance;
  // Widened by the tolerance because an exact test may accept points just outside the shape, which
  // tight bounds would reject.
  if (p.x < c.lo.x - tol || p.x > c.hi.x + tol || p.y < c.lo.y - tol || p.y > c.hi.y + tol) return false;
  return worldContains(p);
}

std::optional<float> Collider2D::intersectRay(glm::vec2 origin, glm::vec2 direction,
                                              float maxDistance) const {
  float len = glm::length(direction);
  Cache c = currentCache();
  // Normalising makes distances world units: direction (3, 4) becomes (0.6, 0.8). A zero direction
  // stays zero rather than dividing by zero.
  RaySweep<2> ray(origin, len > 0 ? direction / len : glm::vec2(0), maxDistance);
  if (!ray.overlaps(c.lo, c.hi, geom2d::kTolerance)) return std::nullopt;
  return castShape(ray, c);
}

std::optional<float> Collider2D::castShape(const RaySweep<2>& ray, const Cache& c) const {
  constexpr float tol = geom2d::kTolerance;
  glm::vec2 o = ray.origin;
  bool originInBounds =
      o.x >= c.lo.x - tol && o.x <= c.hi.x + tol && o.y >= c.lo.y - tol && o.y <= c.hi.y + tol;
  // A ray starting inside hits at 0, before any outline is tested.
  if (originInBounds && worldContains(o)) return 0.0f;
  // A cast without a direction only finds the shapes around its origin.
  if (ray.direction == glm::vec2(0)) return std::nullopt;
  return worldRaycast(o, ray.direction, ray.maxDistance);
}

bool Collider2D::overlapBox(glm::vec2 lo, glm::vec2 hi) const {
  Cache c = currentCache();
  if (hi.x < c.lo.x || lo.x > c.hi.x || hi.y < c.lo.y || lo.y > c.hi.y) return false;
  return worldOverlapsBox(lo, hi);
}

bool Collider2D::overlapCircle(glm::vec2 center, float radius) const {
  Cache c = currentCache();
  glm::vec2 nearest = glm::clamp(center, c.lo, c.hi);
  // The shape lies within its bounds, so a disc that can't reach them can't reach the shape.
  if (glm::dot(nearest - center, nearest - center) > radius * radius) return false;
  return worldOverlapsCircle(center, radius);
}

}  // namespace eng
