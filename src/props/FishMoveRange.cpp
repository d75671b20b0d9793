/*
 * Draws swim targets for fish by picking random points in a rectangle until one falls inside a
 * polygon. Both shapes are read from their nodes on each call, so moving the nodes moves the
 * water.
 */
#include "props/FishMoveRange.h"

#include <glm/common.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "vessels/MyHelper.h"

namespace game {

ENG_REGISTER_COMPONENT(FishMoveRange)

namespace {

// Corners whose node is gone are skipped, and the rest keep their order, which shapes the polygon.
std::vector<glm::vec2> Corners(const std::vector<eng::Ref<eng::Node>>& nodes) {
  std::vector<glm::vec2> polygon;
  polygon.reserve(nodes.size());
  for (const eng::Ref<eng::Node>& corner : nodes)
    if (eng::Node* n = corner.get()) polygon.emplace_back(n->position());
  return polygon;
}

}  // namespace

void FishMoveRange::describe(eng::FieldTable<FishMoveRange>& t) {
  t.field("range_Tfs", &FishMoveRange::range_Tfs)
      .field("lRangePoint", &FishMoveRange::lRangePoint)
      .field("rRangePoint", &FishMoveRange::rRangePoint);
}

bool FishMoveRange::Contains(glm::vec3 world) const {
  return MyHelper::IsInPolygon(glm::vec2(world), Corners(range_Tfs));
}

glm::vec3 FishMoveRange::GetRandomWorldPos() {
  eng::Node* l = lRangePoint.get();
  eng::Node* r = rRangePoint.get();
  // Without both corner nodes there is no rectangle, and the world origin is the answer.
  if (!l || !r) return {0, 0, 0};
  const glm::vec2 a(l->position()), b(r->position());
  // The two corners may be given in either order, as the distributions need low before high: (4,
  // 1) and (-2, 3) give x from -2 to 4 and y from 1 to 3.
  const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
  const std::vector<glm::vec2> polygon = Corners(range_Tfs);
  std::uniform_real_distribution<float> x(lo.x, hi.x), y(lo.y, hi.y);
  for (int i = 0; i < kMaxTries; ++i) {
    glm::vec2 p(x(runtime().random()), y(runtime().random()));
    if (MyHelper::IsInPolygon(p, polygon)) return {p, 0};
  }
  runtime().log().warning(node().name() +
                          ": the water does not overlap its range; the fish stay in its middle");
  return {(lo + hi) * 0.5f, 0};
}

glm::vec3 FishMoveRange::GetRandomPos(const eng::Node* parent) {
  const glm::vec3 world = GetRandomWorldPos();
  // Only the parent's position is taken off, not its rotation or scale: (5, 2) under a parent at
  // (3, 1) becomes (2, 1).
  return parent ? world - parent->position() : world;
}

}  // namespace game
