#pragma once
#include <algorithm>
#include <glm/glm.hpp>

namespace eng {

// A ray prepared for testing many axis-aligned boxes: the early-out of every cast, run once per
// collider, so it stays inline, divides nothing and returns a plain bool.
template <int N>
struct RaySweep {
  using Vec = glm::vec<N, float, glm::defaultp>;

  Vec origin;
  Vec direction;  // unit length, or zero for a cast that only finds what lies around its origin
  float maxDistance;
  Vec inverse;  // 1 / direction, 0 on an axis the ray runs along

  RaySweep(Vec o, Vec unitDirection, float maxDist)
      : origin(o), direction(unitDirection), maxDistance(maxDist) {
    for (int i = 0; i < N; ++i) inverse[i] = direction[i] != 0 ? 1 / direction[i] : 0;
  }

  // True when the ray, up to maxDistance, passes through the box [lo, hi] grown by pad; enter is then
  // the distance at which it enters (0 when the origin is inside).
  bool cast(const Vec& lo, const Vec& hi, float& enter, float pad = 0) const {
    enter = 0;
    float leave = maxDistance;
    for (int i = 0; i < N; ++i) {
      float l = lo[i] - pad, h = hi[i] + pad;
      if (direction[i] == 0) {
        if (origin[i] < l || origin[i] > h) return false;
        continue;
      }
      float t1 = (l - origin[i]) * inverse[i], t2 = (h - origin[i]) * inverse[i];
      enter = std::max(enter, std::min(t1, t2));
      leave = std::min(leave, std::max(t1, t2));
    }
    return enter <= leave;
  }
  bool overlaps(const Vec& lo, const Vec& hi, float pad = 0) const {
    float enter;
    return cast(lo, hi, enter, pad);
  }
};

}  // namespace eng
