/*
 * Moves a fish by a routine that alternates a swim to a random point with a bobbing rest, and
 * hands it over to the finger while it is held. `StartSwimming` and `StopSwimming` are the switch
 * between the two: picking up or disabling stops the routine and both tweens, letting go or
 * enabling starts it afresh. The facing lives in the sign of the x scale, so whatever scales the
 * fish has to keep that sign.
 */
#include "props/FishMove.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <random>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "input/DragMoveCam.h"
#include "props/FishMoveRange.h"

namespace game {

ENG_REGISTER_COMPONENT(FishMove)

void FishMove::describe(eng::FieldTable<FishMove>& t) {
  t.field("fishMoveRange", &FishMove::fishMoveRange)
      .field("swimSpeed", &FishMove::swimSpeed)
      .field("moveTween", &FishMove::moveTween)
      .field("idleTween", &FishMove::idleTween)
      .field("lastTouchPos_W", &FishMove::lastTouchPos_W)
      .field("mouseDown", &FishMove::mouseDown);
}

void FishMove::onEnable() {
  Toys::onEnable();
  if (!IsHeld()) StartSwimming();
}

void FishMove::onDisable() {
  Toys::onDisable();
  StopSwimming();
}

void FishMove::onStart() {
  Toys::onStart();
  facingRight_ = node().localScale().x >= 0;
  swimZ_ = node().position().z;
  // After the toy's own pick-up (which grows it evenly), so the held fish keeps facing its way.
  MyOnTouchDown.add(*this, [this] {
    // Set before `SwimDirection` below, which reads it to choose the held size.
    mouseDown = true;
    lastTouchPos_W = startTouchPos_W;
    StopSwimming();
    // A growth tween left running would overwrite the signed scale set next.
    scaleTween.kill();
    SwimDirection(facingRight_);
  });
}

bool FishMove::Swimming() const { return swimming_ && runtime().routines().isRunning(swimming_); }

void FishMove::DragMove() {
  Toys::DragMove();
  // The step is measured from the previous call: from x 1.00 to 1.02 turns the fish right, to
  // 1.005 leaves its facing alone.
  if (touchPos_W.x > lastTouchPos_W.x + kTurnDistance)
    SwimDirection(true);
  else if (touchPos_W.x < lastTouchPos_W.x - kTurnDistance)
    SwimDirection(false);
  lastTouchPos_W = touchPos_W;
}

void FishMove::SwimDirection(bool isRight) {
  facingRight_ = isRight;
  const float size = mouseDown ? kHeldScale : 1.f;
  // Facing left mirrors x only: a held fish gets (-1.2, 1.2, 1.2), a free one (-1, 1, 1).
  node().setLocalScale({isRight ? size : -size, size, size});
}

void FishMove::MouseUp() {
  // Unlike other toys it is not dropped into a container: the fish stays where it is let go.
  mouseDown = false;
  canMove = false;
  eng::TweenManager& tweens = runtime().tweens();
  scaleTween.kill();
  // Dividing keeps the sign, so -1.2 goes back to -1 and the fish does not flip on release.
  scaleTween = tweens.scaleTo(node(), node().localScale() / kHeldScale, 0.1f).setTarget(node());
  rotateTween.kill();
  rotateTween = tweens.rotateTo(node(), {0, 0, 0}, 0.2f).setTarget(node());
  SetThisSortingOrder(0);
  // Back from the finger's depth to the water's, so it swims home among the things around the pool.
  glm::vec3 at = node().position();
  at.z = swimZ_;
  node().setPosition(at);
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = false;
  std::uniform_real_distribution<float> resume(kResumeMinSeconds, kResumeMaxSeconds);
  // The wait of at least one second lets the 0.1 s shrink finish before the routine sets the scale
  // itself.
  StartSwimming(resume(runtime().random()));
}

void FishMove::StartSwimming(float afterSeconds) {
  // Ends an earlier run first, so two routines never steer the same fish.
  StopSwimming();
  swimming_ = startRoutine(SwimRoutine(afterSeconds));
}

void FishMove::StopSwimming() {
  if (swimming_) stopRoutine(swimming_);
  swimming_ = {};
  moveTween.kill();
  idleTween.kill();
}

eng::Routine FishMove::SwimRoutine(float afterSeconds) {
  if (afterSeconds > 0) co_await eng::WaitSeconds{afterSeconds};
  eng::Runtime& rt = runtime();
  moveTween.kill();
  while (true) {
    FishMoveRange* range = fishMoveRange.get();
    if (!range) co_return;
    eng::Node& fish = node();
    const glm::vec3 target = range->GetRandomPos(fish.parent());
    const glm::vec3 at = fish.localPosition();
    SwimDirection(at.x < target.x);
    idleTween.kill();
    // The fish keeps its own depth; only x and y swim.
    const glm::vec3 end(target.x, target.y, at.z);
    // Duration follows distance: 5 units at speed 2 take 2.5 s. The floor of 0.01 prevents a
    // division by zero when the speed is 0.
    const float seconds = glm::length(glm::vec2(end) - glm::vec2(at)) / std::max(swimSpeed, 0.01f);
    moveTween = rt.tweens().localMoveTo(fish, end, seconds).setEase(eng::Ease::InOutSine).setTarget(fish);
    co_await eng::WaitSeconds{seconds};
    std::uniform_real_distribution<float> bob(kBobMinSeconds, kBobMaxSeconds), delay(0, kBobMaxDelay),
        rest(kRestMinSeconds, kRestMaxSeconds);
    // The bob rises 0.1 from where the swim ended and returns, without end; the next round kills
    // it and swims on from whatever height it has reached.
    idleTween = rt.tweens()
                    .localMoveYTo(fish, fish.localPosition().y + kBobHeight, bob(rt.random()))
                    .setLoops(-1, eng::LoopType::Yoyo)
                    .setDelay(delay(rt.random()))
                    .setEase(eng::Ease::InOutSine)
                    .setTarget(fish);
    co_await eng::WaitSeconds{rest(rt.random())};
  }
}

}  // namespace game
