/*
 * Compares the position of each active fish below the shown floor's node with the rectangle
 * spanned by its two range points, and returns the first fish outside. Whatever is absent
 * (manager, floor, range or point) means nothing to check, not a break.
 */
#include "app/SwimInvariant.h"

#include <cmath>
#include <glm/common.hpp>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "props/Port_FishMove.h"
#include "props/Port_FishMoveRange.h"
#include "scenes/MyGlobal.h"

namespace app {

std::optional<InvariantBreak> FishInWater(eng::Runtime& rt) {
  game::MyGlobal* global = game::MyGlobal::Existing(rt);
  if (!global || global->isDestroyed()) return std::nullopt;
  eng::Node* floor = global->ActiveScene_Tf();
  if (!floor) return std::nullopt;
  constexpr float kTolerance = 0.01f;
  for (game::Port_FishMove* fish : floor->getComponentsInChildren<game::Port_FishMove>()) {
    if (fish->isDestroyed() || !fish->isActiveAndEnabled()) continue;
    game::Port_FishMoveRange* range = fish->fishMoveRange.get();
    eng::Node* l = range ? range->lRangePoint.get() : nullptr;
    eng::Node* r = range ? range->rRangePoint.get() : nullptr;
    if (!l || !r) continue;
    const glm::vec2 a(l->localPosition()), b(r->localPosition());
    // The points may be any two opposite corners: (3, -1) and (-2, 4) give x from -2.01 to 3.01
    // and y from -1.01 to 4.01.
    const glm::vec2 lo = glm::min(a, b) - kTolerance, hi = glm::max(a, b) + kTolerance;
    const glm::vec2 at(fish->node().localPosition());
    const float bob = std::abs(fish->idleMoveY);
    // The bob widens just the vertical limits: an idleMoveY of -0.2 turns that y range into -1.21
    // to 4.21.
    if (at.x < lo.x || at.x > hi.x || at.y < lo.y - bob || at.y > hi.y + bob)
      return InvariantBreak{
          "fish-in-water", fish->node().path(),
          "at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + "), outside its tank"};
  }
  return std::nullopt;
}

}  // namespace app
