#pragma once
#include <bit>
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Types.h"
#include "engine/physics/BitCompare.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace eng {

template <class T>
class ColliderList;
template <int N>
struct RaySweep;

// A 3D box in the node's space, for picking with a ray from a camera. Rotated, scaled and moved with
// its node. Takes part in queries while enabled on an active node.
class BoxCollider : public Component {
  ENG_COMPONENT(BoxCollider, Component)
 public:
  glm::vec3 center{0};  // local
  glm::vec3 size{1};    // local

  static void describe(FieldTable<BoxCollider>& t);
  ~BoxCollider() override;

  // The world axis-aligned box around the transformed box.
  Bounds worldBounds() const;
  // Distance along the ray (direction normalised) to where it enters the box, 0 when the origin lies
  // inside, or nothing when it misses or the hit is beyond maxDistance.
  std::optional<float> intersectRay(const Ray& ray, float maxDistance = INFINITY) const;

  // ---- engine side: what the collision world keeps of a listed box. Nodes do not report transform
  // changes, so a check compares the bits the box was built from with the node's world matrix (its
  // x, y, z axes and origin) and the fields, and rebuilds only when they differ.
  struct Cache {
    glm::vec3 axes[4] = {glm::vec3(kNotBuilt), glm::vec3(0), glm::vec3(0), glm::vec3(0)};
    glm::vec3 center{0}, size{0};
    glm::vec3 lo{0}, hi{0};  // world bounds
  };
  // A NaN no arithmetic produces: marks a cache never built.
  static inline const float kNotBuilt = std::bit_cast<float>(0x7fbadbadu);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics;
  template <class>
  friend class ColliderList;

  static constexpr int kDimensions = 3;
  static bool built(const Cache& c) {
    return std::bit_cast<uint32_t>(c.axes[0].x) != std::bit_cast<uint32_t>(kNotBuilt);
  }
  bool cacheHolds(const Cache& c, const glm::mat4& world) const {
    bool sameAxes = true;
    for (int i = 0; i < 4; ++i) sameAxes &= sameBits<sizeof(glm::vec3)>(&world[i][0], &c.axes[i]);
    sameAxes &= sameBits<sizeof center>(&center, &c.center);
    sameAxes &= sameBits<sizeof size>(&size, &c.size);
    return sameAxes;
  }
  // The fields alone, for the check of a frame (the node's moves are reported).
  bool fieldsHold(const Cache& c) const {
    bool same = sameBits<sizeof center>(&center, &c.center);
    same &= sameBits<sizeof size>(&size, &c.size);
    return same;
  }
  void buildCache(Cache& c, const glm::mat4& world) const;
  Cache currentCache() const;
  // The exact test of a ray that meets the cached world bounds.
  std::optional<float> castBox(const RaySweep<3>& ray, const Cache& cache) const;

  // For the exact test of a turned box, rebuilt with the cache.
  mutable bool axisAligned_ = true;  // then the world bounds are the exact shape
  mutable glm::mat4 worldToBox_{1};
  int listSlot_ = -1;
};

}  // namespace eng
