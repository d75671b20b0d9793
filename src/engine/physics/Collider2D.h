#pragma once
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Types.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace eng {

template <class T>
class ColliderList;
template <int N>
struct RaySweep;

// The node's transform as it acts on the local x-y plane: world = x * axisX + y * axisY + origin. A
// node turned about x or y (a sprite flipped by a half turn about y) thus mirrors or squashes the
// shape, as it looks on screen.
struct PlaneTransform {
  glm::vec2 axisX{1, 0}, axisY{0, 1}, origin{0};
  glm::vec2 apply(glm::vec2 p) const { return axisX * p.x + axisY * p.y + origin; }
  float largestScale() const { return std::max(glm::length(axisX), glm::length(axisY)); }
};

// Base of the 2D shapes that drops, overlap tests and 2D ray casts find. A shape lies in its node's
// x-y plane, moved by `offset`, and follows the node's position, rotation about z and scale. It takes
// part in queries while enabled on an active node; its world z is its node's.
class Collider2D : public Component {
  ENG_COMPONENT(Collider2D, Component)
 public:
  glm::vec2 offset{0};
  bool isTrigger = false;  // marks a sensing shape for the game; queries find triggers too

  static void describe(FieldTable<Collider2D>& t);
  ~Collider2D() override;

  // The world axis-aligned box around the shape, at the node's z with no depth.
  Bounds bounds() const;
  // True when the world point lies in the shape (on its border counts).
  bool overlapPoint(glm::vec2 point) const;
  // Distance along the direction (normalised here) to where the shape is first met: 0 when the shape
  // contains the origin, nothing when it is missed or further than maxDistance.
  std::optional<float> intersectRay(glm::vec2 origin, glm::vec2 direction,
                                    float maxDistance = INFINITY) const;
  // True when the shape shares a point with the box [lo, hi] (x and y).
  bool overlapBox(glm::vec2 lo, glm::vec2 hi) const;
  // True when the shape shares a point with the disc.
  bool overlapCircle(glm::vec2 center, float radius) const;

  // ---- engine side: what the collision world keeps of a listed shape
  // Nodes do not report transform changes, so a check compares the raw bits the world shape was
  // built from (the node's plane transform: local x and y axes and origin; the offset) with their
  // current values, asks the shape whether its own fields changed, and rebuilds only then.
  struct Cache {
    uint64_t axisX = 0, axisY = 0, originXY = 0, offset = 0;
    float z = kNotBuilt;     // the origin's z; compared by its bits too
    glm::vec2 lo{0}, hi{0};  // world bounds
  };
  // A NaN no arithmetic produces: marks a cache never built.
  static inline const float kNotBuilt = std::bit_cast<float>(0x7fbadbadu);

 protected:
  void onEnable() override;
  void onDisable() override;

  // ---- implemented by each shape, on a world-space copy kept in the shape
  // True when a shape field differs from what the last rebuildWorldShape saw.
  virtual bool shapeFieldsChanged() const = 0;
  // Recomputes the world-space shape (local points are moved by `offset` first); answers its world
  // axis-aligned box through lo and hi.
  virtual void rebuildWorldShape(const PlaneTransform& toWorld, glm::vec2& lo, glm::vec2& hi) const = 0;
  virtual bool worldContains(glm::vec2 p) const = 0;
  // Where a ray from an origin outside the shape first meets it, with a unit direction.
  virtual std::optional<float> worldRaycast(glm::vec2 origin, glm::vec2 direction,
                                            float maxDistance) const = 0;
  virtual bool worldOverlapsBox(glm::vec2 lo, glm::vec2 hi) const = 0;
  virtual bool worldOverlapsCircle(glm::vec2 center, float radius) const = 0;

 private:
  friend class Physics;
  template <class>
  friend class ColliderList;

  static uint64_t bits64(const float* two) {
    uint64_t v;
    std::memcpy(&v, two, sizeof v);
    return v;
  }
  static constexpr int kDimensions = 2;
  static bool built(const Cache& c) {
    return std::bit_cast<uint32_t>(c.z) != std::bit_cast<uint32_t>(kNotBuilt);
  }
  bool cacheHolds(const Cache& c, const glm::mat4& world) const {
    uint64_t diff = (bits64(&world[0][0]) ^ c.axisX) | (bits64(&world[1][0]) ^ c.axisY) |
                    (bits64(&world[3][0]) ^ c.originXY) | (bits64(&offset[0]) ^ c.offset);
    bool same = diff == 0 && std::bit_cast<uint32_t>(world[3][2]) == std::bit_cast<uint32_t>(c.z);
    return same && !shapeFieldsChanged();
  }
  // The fields alone, for the check of a frame (the node's moves are reported).
  bool fieldsHold(const Cache& c) const { return bits64(&offset[0]) == c.offset && !shapeFieldsChanged(); }
  void buildCache(Cache& c, const glm::mat4& world) const;
  // The cache of a listed shape from the collision world, or a fresh one for a shape not listed.
  Cache currentCache() const;
  // The exact cast against the world shape, for a ray that meets the cached bounds.
  std::optional<float> castShape(const RaySweep<2>& ray, const Cache& cache) const;

  int listSlot_ = -1;
};

}  // namespace eng
