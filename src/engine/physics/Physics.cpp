#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/RaySweep.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

// Whether entry i of a list holds a collider on a layer the query asks for. Whether it was destroyed
// is asked only of colliders that pass the bounds test: the flag lives in the collider's own memory,
// which the walk otherwise leaves alone.
template <class C>
bool onLayer(const ColliderList<C>& list, size_t i, uint32_t layerMask) {
  return list.at(i) && (layerMask == AllLayers || (list.layerBitAt(i) & layerMask));
}

RaySweep<3> sweepOf(const Ray& ray, float maxDistance) {
  float len = glm::length(ray.direction);
  return {ray.origin, len > 0 ? ray.direction / len : glm::vec3(0), maxDistance};
}

struct Hit3D {
  RaycastHit hit;
  size_t order;  // index in enable order
};

struct Hit2D {
  RaycastHit2D hit;
  float z;
  size_t order;
};

constexpr float kTolerance = geom2d::kTolerance;

bool boundsOverlap(const Collider2D::Cache& c, glm::vec2 lo, glm::vec2 hi) {
  return !(hi.x < c.lo.x || lo.x > c.hi.x || hi.y < c.lo.y || lo.y > c.hi.y);
}

}  // namespace

Physics::Physics(Runtime& runtime) : runtime_(runtime) {}
Physics::~Physics() = default;

// Cached world shapes are read again whenever anything moved since they were read, and each frame.
int64_t Physics::frame() const { return static_cast<int64_t>(runtime_.worldVersion()); }

void Physics::syncTransforms() {
  boxes_.requireSync();
  shapes_.requireSync();
}

// ---- 3D

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) const {
  RaySweep<3> sweep = sweepOf(ray, maxDistance);
  std::vector<Hit3D> found;
  {
    ColliderList<BoxCollider>::Walk walk(boxes_);
    boxes_.syncFor(frame());
    for (size_t i = 0, n = boxes_.size(); i < n; ++i) {
      if (!onLayer(boxes_, i, layerMask)) continue;
      const BoxCollider::Cache& c = boxes_.snapshot(i);
      if (!sweep.overlaps(c.lo, c.hi)) continue;
      BoxCollider* box = boxes_.at(i);
      if (box->isDestroyed()) continue;
      if (auto t = box->castBox(sweep, c))
        found.push_back({{box, *t, sweep.origin + sweep.direction * *t}, i});
    }
  }
  std::sort(found.begin(), found.end(), [](const Hit3D& a, const Hit3D& b) {
    return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.order < b.order;
  });
  std::vector<RaycastHit> hits;
  hits.reserve(found.size());
  for (auto& f : found) hits.push_back(f.hit);
  return hits;
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const {
  RaySweep<3> sweep = sweepOf(ray, maxDistance);
  std::optional<RaycastHit> best;
  ColliderList<BoxCollider>::Walk walk(boxes_);
  boxes_.syncFor(frame());
  for (size_t i = 0, n = boxes_.size(); i < n; ++i) {
    if (!onLayer(boxes_, i, layerMask)) continue;
    const BoxCollider::Cache& c = boxes_.snapshot(i);
    // The sweep is cut at the best hit so far: only nearer boxes pass.
    if (!sweep.overlaps(c.lo, c.hi)) continue;
    BoxCollider* box = boxes_.at(i);
    if (box->isDestroyed()) continue;
    // Strictly nearer only: of equal distances the box enabled first stays.
    if (auto t = box->castBox(sweep, c); t && (!best || *t < best->distance)) {
      best = RaycastHit{box, *t, sweep.origin + sweep.direction * *t};
      sweep.maxDistance = *t;
    }
  }
  return best;
}

void Physics::raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                      const std::function<bool(const RaycastHit&)>& visit) const {
  ColliderList<BoxCollider>::Walk walk(boxes_);
  for (const RaycastHit& hit : raycastAll(ray, maxDistance, layerMask)) {
    // An earlier visit may have switched this collider off.
    if (!ColliderList<BoxCollider>::listed(*hit.collider) || hit.collider->isDestroyed()) continue;
    if (!visit(hit)) return;
  }
}

// ---- 2D rays

std::vector<RaycastHit2D> Physics::raycast2DAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                uint32_t layerMask) const {
  float len = glm::length(direction);
  RaySweep<2> ray(origin, len > 0 ? direction / len : glm::vec2(0), distance);
  std::vector<Hit2D> found;
  {
    ColliderList<Collider2D>::Walk walk(shapes_);
    shapes_.syncFor(frame());
    for (size_t i = 0, n = shapes_.size(); i < n; ++i) {
      if (!onLayer(shapes_, i, layerMask)) continue;
      const Collider2D::Cache& c = shapes_.snapshot(i);
      if (!ray.overlaps(c.lo, c.hi, kTolerance)) continue;
      Collider2D* shape = shapes_.at(i);
      if (shape->isDestroyed()) continue;
      if (auto t = shape->castShape(ray, c))
        found.push_back({{shape, *t, origin + ray.direction * *t}, c.z, i});
    }
  }
  std::sort(found.begin(), found.end(), [](const Hit2D& a, const Hit2D& b) {
    if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
    if (a.z != b.z) return a.z < b.z;
    return a.order < b.order;
  });
  std::vector<RaycastHit2D> hits;
  hits.reserve(found.size());
  for (auto& f : found) hits.push_back(f.hit);
  return hits;
}

std::optional<RaycastHit2D> Physics::raycast2D(glm::vec2 origin, glm::vec2 direction, float distance,
                                               uint32_t layerMask) const {
  auto hits = raycast2DAll(origin, direction, distance, layerMask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

void Physics::raycast2D(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask,
                        const std::function<bool(const RaycastHit2D&)>& visit) const {
  ColliderList<Collider2D>::Walk walk(shapes_);
  for (const RaycastHit2D& hit : raycast2DAll(origin, direction, distance, layerMask)) {
    // An earlier visit may have switched this collider off.
    if (!ColliderList<Collider2D>::listed(*hit.collider) || hit.collider->isDestroyed()) continue;
    if (!visit(hit)) return;
  }
}

// ---- 2D overlaps

std::vector<Collider2D*> Physics::collectOverlaps(
    uint32_t layerMask, const std::function<bool(const Collider2D&, const Collider2D::Cache&)>& test) const {
  struct Found {
    Collider2D* shape;
    float z;
  };
  std::vector<Found> found;
  {
    ColliderList<Collider2D>::Walk walk(shapes_);
    shapes_.syncFor(frame());
    for (size_t i = 0, n = shapes_.size(); i < n; ++i) {
      if (!onLayer(shapes_, i, layerMask)) continue;
      const Collider2D::Cache& c = shapes_.snapshot(i);
      Collider2D* shape = shapes_.at(i);
      if (test(*shape, c) && !shape->isDestroyed()) found.push_back({shape, c.z});
    }
  }
  // Stable: equal depths stay in enable order.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.z < b.z; });
  std::vector<Collider2D*> shapes;
  shapes.reserve(found.size());
  for (auto& f : found) shapes.push_back(f.shape);
  return shapes;
}

std::vector<Collider2D*> Physics::overlapPointAll2D(glm::vec2 point, uint32_t layerMask) const {
  glm::vec2 pad(kTolerance);
  return collectOverlaps(layerMask, [&](const Collider2D& s, const Collider2D::Cache& c) {
    return boundsOverlap(c, point - pad, point + pad) && s.worldContains(point);
  });
}

Collider2D* Physics::overlapPoint2D(glm::vec2 point, uint32_t layerMask) const {
  auto all = overlapPointAll2D(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics::overlapBoxAll2D(const Bounds& box, uint32_t layerMask) const {
  glm::vec2 lo(box.min()), hi(box.max());
  return collectOverlaps(layerMask, [&](const Collider2D& s, const Collider2D::Cache& c) {
    return boundsOverlap(c, lo, hi) && s.worldOverlapsBox(lo, hi);
  });
}

Collider2D* Physics::overlapBox2D(const Bounds& box, uint32_t layerMask) const {
  auto all = overlapBoxAll2D(box, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics::overlapCircleAll2D(glm::vec2 center, float radius,
                                                     uint32_t layerMask) const {
  glm::vec2 reach(radius);
  return collectOverlaps(layerMask, [&](const Collider2D& s, const Collider2D::Cache& c) {
    return boundsOverlap(c, center - reach, center + reach) && s.worldOverlapsCircle(center, radius);
  });
}

Collider2D* Physics::overlapCircle2D(glm::vec2 center, float radius, uint32_t layerMask) const {
  auto all = overlapCircleAll2D(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

void Physics::queryBounds2D(const Bounds& box, uint32_t layerMask,
                            const std::function<bool(Collider2D&)>& visit) const {
  glm::vec2 lo(box.min()), hi(box.max());
  ColliderList<Collider2D>::Walk walk(shapes_);
  shapes_.syncFor(frame());
  for (size_t i = 0, n = shapes_.size(); i < n; ++i) {
    if (!onLayer(shapes_, i, layerMask)) continue;  // also skips one an earlier visit switched off
    if (!boundsOverlap(shapes_.snapshot(i), lo, hi) || shapes_.at(i)->isDestroyed()) continue;
    if (!visit(*shapes_.at(i))) return;
  }
}

}  // namespace eng
