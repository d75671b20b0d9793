/*
 * Draws swim targets by rejection: random points in the rectangle spanned by two marker nodes are
 * tried until one lies inside the polygon of corner positions. The corners are gathered once into
 * range_V3s and reused, while the markers are read again on each call.
 */
#include "props/Port_FishMoveRange.h"

#include <algorithm>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "vessels/MyHelper.h"

namespace game {

ENG_REGISTER_COMPONENT(Port_FishMoveRange)

void Port_FishMoveRange::describe(eng::FieldTable<Port_FishMoveRange>& t) {
  t.field("range_Tfs", &Port_FishMoveRange::range_Tfs)
      .field("lRangePoint", &Port_FishMoveRange::lRangePoint)
      .field("rRangePoint", &Port_FishMoveRange::rRangePoint)
      .field("range_V3s", &Port_FishMoveRange::range_V3s);
}

glm::vec3 Port_FishMoveRange::GetRandomPos() {
  // Once filled, whether by an earlier call or as a field, the list is used as it is, so corner
  // nodes moved later do not reshape the water.
  if (range_V3s.empty()) {
    for (const eng::Ref<eng::Node>& corner : range_Tfs)
      if (eng::Node* n = corner.get()) range_V3s.push_back(n->localPosition());
  }
  eng::Node* l = lRangePoint.get();
  eng::Node* r = rRangePoint.get();
  if (!l || !r) return {0, 0, 0};
  const glm::vec2 a(l->localPosition()), b(r->localPosition());
  // Sorting each axis lets the markers be either pair of opposite corners: (3, -1) and (-2, 4)
  // give lo (-2, -1) and hi (3, 4).
  const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  std::vector<glm::vec2> polygon;
  polygon.reserve(range_V3s.size());
  for (const glm::vec3& c : range_V3s) polygon.emplace_back(c);
  std::uniform_real_distribution<float> x(lo.x, hi.x), y(lo.y, hi.y);
  for (int i = 0; i < kMaxTries; ++i) {
    glm::vec2 p(x(runtime().random()), y(runtime().random()));
    if (MyHelper::IsInPolygon(p, polygon)) return {p, 0};
  }
  runtime().log().warning(node().name() +
                          ": the water does not overlap its range; the fish stay in its middle");
  return {(lo + hi) * 0.5f, 0};
}

}  // namespace game
