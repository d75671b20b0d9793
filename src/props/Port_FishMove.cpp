/*
 * Moves a fish in an endless round: swim to a random point of its range, then bob up and down for
 * a random rest. One routine sets the pace by waiting as long as each swim takes, while tweens do
 * the moving. It starts on enabling and stops on disabling.
 */
#include "props/Port_FishMove.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "props/Port_FishMoveRange.h"

namespace game {

ENG_REGISTER_COMPONENT(Port_FishMove)

void Port_FishMove::describe(eng::FieldTable<Port_FishMove>& t) {
  t.field("fishMoveRange", &Port_FishMove::fishMoveRange)
      .field("swimSpeed", &Port_FishMove::swimSpeed)
      .field("idleMoveY", &Port_FishMove::idleMoveY)
      .field("SR", &Port_FishMove::SR);
}

void Port_FishMove::onEnable() {
  if (!SR.get()) SR = getComponent<eng::SpriteRenderer>();
  swimming_ = startRoutine(Swimming());
}

void Port_FishMove::onDisable() {
  stopRoutine(swimming_);
  // The tweens run in the tween manager, apart from the routine, so stopping the routine would not
  // end them.
  moveTween.kill();
  idleTween.kill();
}

eng::Routine Port_FishMove::Swimming() {
  eng::Runtime& rt = runtime();
  moveTween.kill();
  while (true) {
    Port_FishMoveRange* range = fishMoveRange.get();
    if (!range) co_return;
    const glm::vec3 target = range->GetRandomPos();
    eng::Node& fish = node();
    const glm::vec3 at = fish.localPosition();
    // Faces right for a target with a larger x, otherwise mirrored to the left. This replaces the
    // node's whole scale, including any size set in the scene.
    fish.setLocalScale(target.x > at.x ? glm::vec3(1, 1, 1) : glm::vec3(-1, 1, 1));
    // The bob also moves y and repeats without end, so it must go before the next swim.
    idleTween.kill();
    // The fish keeps its own depth; only x and y swim.
    const glm::vec3 end(target.x, target.y, at.z);
    // A way of 3 across and 4 up at speed 2 takes 5 / 2 = 2.5 seconds. The floor of 0.01 keeps a
    // zero or negative speed from spoiling the division.
    const float seconds = glm::length(glm::vec2(end) - glm::vec2(at)) / std::max(swimSpeed, 0.01f);
    moveTween = rt.tweens().localMoveTo(fish, end, seconds).setEase(eng::Ease::InOutSine).setTarget(fish);
    co_await eng::WaitSeconds{seconds};
    std::uniform_real_distribution<float> bob(kBobMinSeconds, kBobMaxSeconds), delay(0, kBobMaxDelay),
        rest(kRestMinSeconds, kRestMaxSeconds);
    idleTween = rt.tweens()
                    .localMoveYTo(fish, fish.localPosition().y + idleMoveY, bob(rt.random()))
                    .setLoops(-1, eng::LoopType::Yoyo)
                    .setDelay(delay(rt.random()))
                    .setEase(eng::Ease::InOutSine)
                    .setTarget(fish);
    co_await eng::WaitSeconds{rest(rt.random())};
  }
}

}  // namespace game
