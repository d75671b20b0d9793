/*
 * Bobs its node up and down with one tween, built on the first enable and then only paused and
 * resumed.
 */
#include "scenes/building/SR_FLoatThing.h"

#include <random>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace game {

ENG_REGISTER_COMPONENT(SR_FLoatThing)

void SR_FLoatThing::describe(eng::FieldTable<SR_FLoatThing>&) {}

void SR_FLoatThing::onEnable() {
  if (!initialised_) {
    initialised_ = true;
    // The draw sets both height and time: 1.4 gives 1.4 units in 2.1 s, so the average speed is
    // the same for every node.
    float r = std::uniform_real_distribution<float>(1, 2)(runtime().random());
    tween = runtime()
                .tweens()
                .localMoveYTo(node(), node().localPosition().y + r, 1.5f * r)
                .setEase(eng::Ease::InOutSine)
                .setLoops(-1, eng::LoopType::Yoyo)
                .setAutoKill(false);
  }
  tween.play();
}

void SR_FLoatThing::onDisable() { tween.pause(); }

}  // namespace game
