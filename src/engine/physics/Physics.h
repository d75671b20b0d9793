#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Types.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderList.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Runtime;

// The collision world of one runtime: every enabled collider on an active node, found by ray casts
// and overlap tests. Queries search a tree of the colliders' cached world boxes (AabbTree) and test a
// collider's shape only where its box meets the query.
//
// When colliders are seen: enabling, disabling, deactivating and destroying count at once. A node
// reports its moves (and layer changes) to the collision world, which reads the colliders at and below
// it again with the next query, and only those: reading 2,000 scattered nodes costs more than the
// query itself. A collider's shape fields edited in code are seen from the next frame (the first query
// of a frame compares every collider's fields with what it was built from); syncTransforms() makes
// the next query read everything at once. A collider's own methods (bounds(), overlapPoint(),
// worldBounds(), intersectRay()) always answer for its present state, and update what the queries
// see of it too.
//
// Layer masks: a collider answers to bit 1 << (its node's layer); AllLayers finds every collider.
// Order of results: ray casts list hits nearest first. Equal distances (several 2D shapes around the
// origin, all at 0) put the collider nearer the viewer (smaller world z) first, then the one enabled
// earlier; overlap lists go nearest the viewer first, then by enable order. The tree only chooses
// which colliders are tested; they are then taken in enable order, as a walk of the whole list would
// take them, so the answers are the walk's in every case.
class Physics {
 public:
  explicit Physics(Runtime& runtime);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // ---- 3D boxes (picking from a camera)

  // The nearest box the ray enters within maxDistance (0 when its origin is inside), or nothing.
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = INFINITY,
                                    uint32_t layerMask = AllLayers) const;
  // Every box the ray enters within maxDistance, nearest first.
  std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = INFINITY,
                                     uint32_t layerMask = AllLayers) const;
  // Hands the hits of raycastAll to visit, nearest first, until visit returns false.
  void raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
               const std::function<bool(const RaycastHit&)>& visit) const;

  // ---- 2D shapes (drops, overlaps)

  // Every shape the ray from origin along direction meets within distance, nearest first; a shape
  // that contains the origin is hit at distance 0 with the origin as its point.
  std::vector<RaycastHit2D> raycast2DAll(glm::vec2 origin, glm::vec2 direction, float distance = INFINITY,
                                         uint32_t layerMask = AllLayers) const;
  // The first hit of raycast2DAll, or nothing.
  std::optional<RaycastHit2D> raycast2D(glm::vec2 origin, glm::vec2 direction, float distance = INFINITY,
                                        uint32_t layerMask = AllLayers) const;
  // Hands the hits of raycast2DAll to visit, in the same order, until visit returns false.
  void raycast2D(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask,
                 const std::function<bool(const RaycastHit2D&)>& visit) const;

  // The shape containing the point that is nearest the viewer, or nullptr.
  Collider2D* overlapPoint2D(glm::vec2 point, uint32_t layerMask = AllLayers) const;
  // Every shape containing the point, nearest the viewer first.
  std::vector<Collider2D*> overlapPointAll2D(glm::vec2 point, uint32_t layerMask = AllLayers) const;
  // The shape sharing a point with the box (x and y; z ignored) that is nearest the viewer, or nullptr.
  Collider2D* overlapBox2D(const Bounds& box, uint32_t layerMask = AllLayers) const;
  // Every shape sharing a point with the box (x and y), nearest the viewer first.
  std::vector<Collider2D*> overlapBoxAll2D(const Bounds& box, uint32_t layerMask = AllLayers) const;
  // The shape sharing a point with the disc that is nearest the viewer, or nullptr.
  Collider2D* overlapCircle2D(glm::vec2 center, float radius, uint32_t layerMask = AllLayers) const;
  // Every shape sharing a point with the disc, nearest the viewer first.
  std::vector<Collider2D*> overlapCircleAll2D(glm::vec2 center, float radius,
                                              uint32_t layerMask = AllLayers) const;
  // Hands every shape whose world bounds overlap the box (x and y) to visit, in enable order, until
  // visit returns false. Only the bounds are tested; colliders enabled during the walk are not visited.
  void queryBounds2D(const Bounds& box, uint32_t layerMask,
                     const std::function<bool(Collider2D&)>& visit) const;

  // Makes the next query read every collider's node transform, layer and fields again.
  void syncTransforms();

  // Whether queries search the tree (the default) or walk every collider, the plain way, kept as the
  // reference the tree is checked against and measured beside.
  void setIndexed(bool on);
  bool indexed() const { return boxes_.indexed(); }

  // Number of colliders taking part in queries.
  size_t boxCount() const { return boxes_.liveCount(); }
  size_t collider2DCount() const { return shapes_.liveCount(); }

  // ---- used by the colliders, from onEnable / onDisable
  // Lists the box for queries.
  void add(BoxCollider& box) { boxes_.add(box); }
  // Takes the box out of queries.
  void remove(BoxCollider& box) { boxes_.remove(box); }
  // Lists the shape for queries.
  void add(Collider2D& shape) { shapes_.add(shape); }
  // Takes the shape out of queries.
  void remove(Collider2D& shape) { shapes_.remove(shape); }

  // ---- used by the nodes
  // The node moved, turned or scaled (`transformOnly`), or changed parent or layer: its colliders and
  // those below it are read again by the next query (or lazily, when a scene root only moved).
  void noteChanged(Node& node, bool transformOnly);
  // The node is being deleted: a move of it still to be read is dropped.
  void forget(Node& node);

 private:
  friend class Collider2D;
  friend class BoxCollider;
  // The cached world data of a listed collider, checked first.
  const Collider2D::Cache& cacheOf(const Collider2D& shape) const { return shapes_.currentOf(shape); }
  const BoxCollider::Cache& cacheOf(const BoxCollider& box) const { return boxes_.currentOf(box); }
  // Brings the list's caches and tree up to date: the reported moves, the fields once a frame.
  template <class C>
  void prepare(ColliderList<C>& list, int64_t& checkedFrame) const;
  void readMoves() const;
  void markColliders(const Node& node) const;
  // The shapes whose cached bounds meet [lo, hi] and that pass `test`, nearest the viewer first, then
  // in enable order.
  template <class Test>
  std::vector<Collider2D*> collectOverlaps(uint32_t layerMask, glm::vec2 lo, glm::vec2 hi, Test&& test) const;

  Runtime& runtime_;
  // Mutable: queries refresh the cached world data, and squeeze out the holes left by removals when
  // they finish their walk.
  mutable ColliderList<BoxCollider> boxes_;
  mutable ColliderList<Collider2D> shapes_;
  // Nodes whose moves the next query reads (each flagged movedQueued_ meanwhile). For a scene root,
  // its world matrix before the move and how many readings the lists had made by then.
  struct Move {
    Node* node;
    bool rootMove;
    glm::mat4 before;
    uint64_t boxReads, shapeReads;
  };
  mutable std::vector<Move> moved_;
  mutable int64_t boxFieldsFrame_ = -1, shapeFieldsFrame_ = -1;
};

}  // namespace eng
