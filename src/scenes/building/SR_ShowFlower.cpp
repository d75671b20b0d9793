/*
 * Reveals flowers in a shuffled sequence on enable, growing each from zero scale. The same hiding
 * step runs before the sequence and on disable, so a show begins with no flower visible or still
 * growing.
 */
#include "scenes/building/SR_ShowFlower.h"

#include <algorithm>
#include <random>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace game {

ENG_REGISTER_COMPONENT(SR_ShowFlower)

void SR_ShowFlower::describe(eng::FieldTable<SR_ShowFlower>& t) {
  t.field("flowers", &SR_ShowFlower::flowers);
}

void SR_ShowFlower::HideAll() {
  for (auto& flower : flowers)
    if (eng::Node* n = flower.live()) {
      // A flower hidden in mid-growth would otherwise be scaled on by its old tween.
      runtime().tweens().killTweensOf(*n);
      n->setActive(false);
    }
}

void SR_ShowFlower::onEnable() { startRoutine(PopUp()); }

void SR_ShowFlower::onDisable() { HideAll(); }

eng::Routine SR_ShowFlower::PopUp() {
  HideAll();
  // Shuffling a copy leaves the configured list in its own order.
  std::vector<eng::Ref<eng::Node>> order = flowers;
  std::shuffle(order.begin(), order.end(), runtime().random());
  for (auto& flower : order) {
    eng::Node* n = flower.live();
    if (!n) continue;
    n->setLocalScale(glm::vec3(0));
    n->setActive(true);
    runtime().tweens().scaleTo(*n, 1.0f, kGrow);
    co_await eng::WaitSeconds{kNext};
  }
}

}  // namespace game
