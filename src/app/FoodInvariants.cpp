/*
 * Watches the food a floor placed: it must not vanish or rest shrunk, and a stack target must show
 * what it counts. Each check call records the food it is given in seen_, which lasts between
 * calls, so a later call can notice that a piece is gone. The loops run on after a first break to
 * keep seen_ up to date, and only that first break is returned.
 */
#include "app/FoodInvariants.h"

#include <cmath>

#include "engine/io/StateDump.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "items/food/Food.h"
#include "items/food/StackFood_StackTarget.h"

namespace app {

namespace {

InvariantBreak foodBreak(std::string invariant, const eng::Node* node, std::string detail) {
  return {std::move(invariant), node ? eng::dumpPath(*node) : std::string(), std::move(detail)};
}

// Resting means no finger, no running tween, no pending release and no fall under way. Scale is
// judged only then, since a tween may pass through small sizes.
bool foodResting(const game::Food& f) {
  return f.FingerID < 0 && !f.moveY_Tween.isActive() && !f.moveX_Tween.isActive() &&
         !f.move_Tween.isActive() && !f.rotateTween.isActive() && !f.scaleTween.isActive() &&
         !f.ReleasePending() && !f.fallDown_Coro;
}

// Returns what is wrong, or an empty text when the stack is in order.
std::string stackShownWrong(game::StackFood_StackTarget& t) {
  eng::Node* par = t.stackedFoodPar.get();
  int pictures = 0;
  // Children already destroyed can still be in the list, so they are not counted. Without a parent
  // node the count stays 0, which is right only for an empty stack.
  if (par)
    for (size_t i = 0; i < par->childCount(); ++i)
      if (!par->child(i)->isDestroyed()) ++pictures;
  if (pictures != t.nowStackCount)
    return "counts " + std::to_string(t.nowStackCount) + " pieces but shows " + std::to_string(pictures);
  // The box and the top part are compared with their starting values only at zero pieces.
  if (t.nowStackCount != 0) return "";
  if (eng::BoxCollider* box = t.node().getComponent<eng::BoxCollider>();
      box && (box->center != t.thisCollStartCenter || box->size != t.thisCollStartSize))
    return "holds no pieces but its box is not the one it started with";
  if (eng::Node* up = t.FoodUpItem.get(); up && std::abs(up->localPosition().y - t.foodUpStartLocalY) > 1e-4f)
    return "holds no pieces but its top part is raised";
  return "";
}

}  // namespace

std::optional<InvariantBreak> FoodInvariants::check(eng::Runtime&, const std::vector<game::Food*>& foods) {
  std::optional<InvariantBreak> first;
  for (game::Food* f : foods) {
    // Food made during play (a burger) goes back to its pool; what the floor placed stays for good.
    if (!f->canRebuild) continue;
    // Slot index and generation together form the key, so index 5 with generation 2 gives 5 * 2^32
    // + 2, and a reused slot gets its own entry. The path is stored as text because the node
    // cannot be asked for it once it is gone.
    seen_.try_emplace((uint64_t(f->id().index) << 32) | f->id().generation,
                      Seen{f, eng::dumpPath(f->node())});
    eng::Node& n = f->node();
    if (!first && foodResting(*f)) {
      const glm::vec3 s = n.localScale();
      // The absolute value lets a mirrored piece with scale -1 pass, while 0.04 on either axis is
      // reported.
      if (std::abs(s.x) < 0.05f || std::abs(s.y) < 0.05f)
        first = foodBreak("food-kept", &n, "rests shrunk away (scale " + std::to_string(s.x) + ")");
    }
    if (auto* target = dynamic_cast<game::StackFood_StackTarget*>(f); !first && target)
      if (std::string wrong = stackShownWrong(*target); !wrong.empty())
        first = foodBreak("stack-shown", &n, wrong);
  }
  for (auto it = seen_.begin(); it != seen_.end();) {
    if (it->second.food.live()) {
      ++it;
      continue;
    }
    if (!first)
      first = foodBreak("food-kept", nullptr, it->second.path + " is gone: food the floor placed never goes");
    // erase returns the next iterator, so the loop advances by hand only for living food.
    it = seen_.erase(it);
  }
  return first;
}

}  // namespace app
