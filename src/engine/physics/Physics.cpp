#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/BitCompare.h"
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

// Hands each(i) the entries a query must look at, in enable order, until each returns false: those
// whose tree box passes `test` (a box test that a larger box never fails), or all of them when the
// list walks. Entries enabled meanwhile are not handed out.
template <class C, class Test, class Each>
void forCandidates(const ColliderList<C>& list, Test&& test, Each&& each) {
  if (!list.indexed()) {
    for (size_t i = 0, n = list.size(); i < n; ++i)
      if (!each(i)) return;
    return;
  }
  std::vector<uint32_t> found;
  list.search(test, [&](size_t i) {
    found.push_back(static_cast<uint32_t>(i));
    return true;
  });
  std::sort(found.begin(), found.end());
  for (uint32_t i : found)
    if (!each(size_t(i))) return;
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

template <class V>
bool boxesMeet(const V& aLo, const V& aHi, const V& bLo, const V& bHi) {
  for (int i = 0; i < V::length(); ++i)
    if (bHi[i] < aLo[i] || bLo[i] > aHi[i]) return false;
  return true;
}

bool boundsOverlap(const Collider2D::Cache& c, glm::vec2 lo, glm::vec2 hi) {
  return !(hi.x < c.lo.x || lo.x > c.hi.x || hi.y < c.lo.y || lo.y > c.hi.y);
}

}  // namespace

Physics::Physics(Runtime& runtime) : runtime_(runtime) {}
Physics::~Physics() {
  for (Move& m : moved_) m.node->movedQueued_ = false;
}

void Physics::syncTransforms() {
  boxes_.requireSync();
  shapes_.requireSync();
}

void Physics::setIndexed(bool on) {
  boxes_.setIndexed(on);
  shapes_.setIndexed(on);
}

void Physics::noteChanged(Node& node, bool transformOnly) {
  if (node.movedQueued_) {
    // A root that moves and then changes parent or layer is read the slow way.
    if (!transformOnly)
      for (Move& m : moved_)
        if (m.node == &node) m.rootMove = false;
    return;
  }
  // With nothing listed there is nothing to read again: a collider enabled later is read anyway.
  if (boxes_.size() == 0 && shapes_.size() == 0) return;
  node.movedQueued_ = true;
  // A clean world matrix is the one the colliders below were read with (a move since would have
  // been queued), so the move can be measured from it.
  bool rootMove = transformOnly && !node.parent() && !node.worldDirty_;
  moved_.push_back(
      {&node, rootMove, rootMove ? node.world_ : glm::mat4(1), boxes_.readCount(), shapes_.readCount()});
}

void Physics::forget(Node& node) {
  if (!node.movedQueued_) return;
  moved_.erase(std::find_if(moved_.begin(), moved_.end(), [&](const Move& m) { return m.node == &node; }));
  node.movedQueued_ = false;
}

void Physics::markColliders(const Node& node) const {
  if (node.listedColliders_ > 0) {
    for (const auto& c : node.components_) {
      if (auto* box = dynamic_cast<BoxCollider*>(c.get())) {
        if (box->listSlot_ >= 0) boxes_.markStale(size_t(box->listSlot_));
      } else if (auto* shape = dynamic_cast<Collider2D*>(c.get())) {
        if (shape->listSlot_ >= 0) shapes_.markStale(size_t(shape->listSlot_));
      }
    }
  }
  for (const auto& child : node.children_) markColliders(*child);
}

namespace {

// Counts the nodes of the subtree, stopping at `limit`.
size_t countNodes(const Node& node, size_t limit) {
  size_t n = 1;
  for (size_t i = 0; i < node.childCount() && n < limit; ++i) n += countNodes(*node.child(i), limit - n);
  return n;
}

// Below this many nodes a moved root's subtree is walked: cheaper than a pass over every collider.
constexpr size_t kWalkedSubtree = 64;

// Whether the two matrices differ by a world translation alone (same axes, bit for bit).
bool onlyMoved(const glm::mat4& before, const glm::mat4& after) {
  for (int c = 0; c < 3; ++c)
    if (!sameBits<sizeof(glm::vec4)>(&before[c], &after[c])) return false;
  glm::vec3 by = glm::vec3(after[3]) - glm::vec3(before[3]);
  return std::isfinite(by.x) && std::isfinite(by.y) && std::isfinite(by.z);
}

}  // namespace

void Physics::readMoves() const {
  // Marking may not add nodes, so the list holds still while it is read.
  for (Move& m : moved_) {
    m.node->movedQueued_ = false;
    if (m.rootMove && !m.node->parent() && countNodes(*m.node, kWalkedSubtree) >= kWalkedSubtree) {
      const glm::mat4& after = m.node->localToWorld();
      if (onlyMoved(m.before, after)) {
        glm::vec3 by = glm::vec3(after[3]) - glm::vec3(m.before[3]);
        boxes_.shiftRoot(m.node, by, m.boxReads);
        shapes_.shiftRoot(m.node, glm::vec2(by), m.shapeReads);
        continue;
      }
    }
    markColliders(*m.node);
  }
  moved_.clear();
}

template <class C>
void Physics::prepare(ColliderList<C>& list, int64_t& checkedFrame) const {
  readMoves();
  int64_t frame = runtime_.time().frameCount;
  if (frame != checkedFrame) {
    list.checkFields();
    checkedFrame = frame;
  }
  list.prepare();
}

// ---- 3D

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) const {
  RaySweep<3> sweep = sweepOf(ray, maxDistance);
  std::vector<Hit3D> found;
  {
    ColliderList<BoxCollider>::Walk walk(boxes_);
    prepare(boxes_, boxFieldsFrame_);
    auto inReach = [&](const glm::vec3& lo, const glm::vec3& hi) { return sweep.overlaps(lo, hi); };
    forCandidates(boxes_, inReach, [&](size_t i) {
      if (!onLayer(boxes_, i, layerMask)) return true;
      const BoxCollider::Cache& c = boxes_.snapshot(i);
      if (!sweep.overlaps(c.lo, c.hi)) return true;
      BoxCollider* box = boxes_.at(i);
      if (box->isDestroyed()) return true;
      if (auto t = box->castBox(sweep, c))
        found.push_back({{box, *t, sweep.origin + sweep.direction * *t}, i});
      return true;
    });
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
  const RaySweep<3> whole = sweep;
  std::optional<RaycastHit> best;
  ColliderList<BoxCollider>::Walk walk(boxes_);
  prepare(boxes_, boxFieldsFrame_);
  auto inReach = [&](const glm::vec3& lo, const glm::vec3& hi) { return whole.overlaps(lo, hi); };
  forCandidates(boxes_, inReach, [&](size_t i) {
    if (!onLayer(boxes_, i, layerMask)) return true;
    const BoxCollider::Cache& c = boxes_.snapshot(i);
    // The sweep is cut at the best hit so far: only nearer boxes pass.
    if (!sweep.overlaps(c.lo, c.hi)) return true;
    BoxCollider* box = boxes_.at(i);
    if (box->isDestroyed()) return true;
    // Strictly nearer only: of equal distances the box enabled first stays.
    if (auto t = box->castBox(sweep, c); t && (!best || *t < best->distance)) {
      best = RaycastHit{box, *t, sweep.origin + sweep.direction * *t};
      sweep.maxDistance = *t;
    }
    return true;
  });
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
    prepare(shapes_, shapeFieldsFrame_);
    auto inReach = [&](const glm::vec2& lo, const glm::vec2& hi) { return ray.overlaps(lo, hi, kTolerance); };
    forCandidates(shapes_, inReach, [&](size_t i) {
      if (!onLayer(shapes_, i, layerMask)) return true;
      const Collider2D::Cache& c = shapes_.snapshot(i);
      if (!ray.overlaps(c.lo, c.hi, kTolerance)) return true;
      Collider2D* shape = shapes_.at(i);
      if (shape->isDestroyed()) return true;
      if (auto t = shape->castShape(ray, c))
        found.push_back({{shape, *t, origin + ray.direction * *t}, c.z, i});
      return true;
    });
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

template <class Test>
std::vector<Collider2D*> Physics::collectOverlaps(uint32_t layerMask, glm::vec2 lo, glm::vec2 hi,
                                                  Test&& test) const {
  struct Found {
    Collider2D* shape;
    float z;
  };
  std::vector<Found> found;
  {
    ColliderList<Collider2D>::Walk walk(shapes_);
    prepare(shapes_, shapeFieldsFrame_);
    auto meets = [&](const glm::vec2& boxLo, const glm::vec2& boxHi) {
      return boxesMeet(boxLo, boxHi, lo, hi);
    };
    forCandidates(shapes_, meets, [&](size_t i) {
      if (!onLayer(shapes_, i, layerMask)) return true;
      const Collider2D::Cache& c = shapes_.snapshot(i);
      Collider2D* shape = shapes_.at(i);
      if (boundsOverlap(c, lo, hi) && test(*shape) && !shape->isDestroyed()) found.push_back({shape, c.z});
      return true;
    });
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
  return collectOverlaps(layerMask, point - pad, point + pad,
                         [&](const Collider2D& s) { return s.worldContains(point); });
}

Collider2D* Physics::overlapPoint2D(glm::vec2 point, uint32_t layerMask) const {
  auto all = overlapPointAll2D(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics::overlapBoxAll2D(const Bounds& box, uint32_t layerMask) const {
  glm::vec2 lo(box.min()), hi(box.max());
  return collectOverlaps(layerMask, lo, hi, [&](const Collider2D& s) { return s.worldOverlapsBox(lo, hi); });
}

Collider2D* Physics::overlapBox2D(const Bounds& box, uint32_t layerMask) const {
  auto all = overlapBoxAll2D(box, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics::overlapCircleAll2D(glm::vec2 center, float radius,
                                                     uint32_t layerMask) const {
  glm::vec2 reach(radius);
  return collectOverlaps(layerMask, center - reach, center + reach,
                         [&](const Collider2D& s) { return s.worldOverlapsCircle(center, radius); });
}

Collider2D* Physics::overlapCircle2D(glm::vec2 center, float radius, uint32_t layerMask) const {
  auto all = overlapCircleAll2D(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

void Physics::queryBounds2D(const Bounds& box, uint32_t layerMask,
                            const std::function<bool(Collider2D&)>& visit) const {
  glm::vec2 lo(box.min()), hi(box.max());
  ColliderList<Collider2D>::Walk walk(shapes_);
  prepare(shapes_, shapeFieldsFrame_);
  auto meets = [&](const glm::vec2& boxLo, const glm::vec2& boxHi) {
    return boxesMeet(boxLo, boxHi, lo, hi);
  };
  forCandidates(shapes_, meets, [&](size_t i) {
    if (!onLayer(shapes_, i, layerMask)) return true;  // also skips one an earlier visit switched off
    if (!boundsOverlap(shapes_.snapshot(i), lo, hi) || shapes_.at(i)->isDestroyed()) return true;
    return visit(*shapes_.at(i));
  });
}

}  // namespace eng
