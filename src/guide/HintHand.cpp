/*
 * Turns a finger picture about z with tweens to show taps. HandsDown and HandsUp share one tween
 * handle, and each kills the running tween before it starts its own, so two tilts never pull at
 * the finger together. ClickHint runs both in an endless routine, and StopClickHint ends routine
 * and tween and lays the finger level.
 */
#include "guide/HintHand.h"

#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/RoutineHandleCodec.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "foundation/FindHelper.h"

namespace game {

ENG_REGISTER_COMPONENT(HintHand)

void HintHand::describe(eng::FieldTable<HintHand>& t) {
  t.field("Click_Partic", &HintHand::Click_Partic)
      .field("hand_Tf", &HintHand::hand_Tf)
      .field("handRotateTween", &HintHand::handRotateTween)
      .field("clickCoro", &HintHand::clickCoro);
}

void HintHand::onCreate() {
  // Content that leaves the parts unset gets them by their names.
  if (!hand_Tf.get()) hand_Tf = FindHelper::FindChild(node(), "Hand");
  // A reference set in the content wins; the search by name only fills an empty one.
  if (!Click_Partic.get())
    if (eng::Node* burst = FindHelper::FindChild(node(), "ClickHint"))
      Click_Partic = burst->getComponent<eng::ParticleSystem>();
}

void HintHand::onDestroy() { StopClickHint(); }

void HintHand::ClickHint() {
  // Ends an earlier loop first, so calling this twice still leaves a single loop.
  StopClickHint();
  clickCoro = startRoutine(ClickLoop());
}

void HintHand::StopClickHint() {
  if (clickCoro) stopRoutine(clickCoro);
  clickCoro = {};
  // Killed before the angle is reset, or the tween would go on turning the finger afterwards. The
  // hand itself stays active.
  handRotateTween.kill();
  if (eng::Node* hand = hand_Tf.live()) hand->setLocalEuler({0, 0, 0});
}

eng::Routine HintHand::ClickLoop() {
  for (;;) {
    if (eng::Node* hand = hand_Tf.live()) hand->setActive(true);
    // One round takes about 1.8 seconds: 0.2 of delay and 0.3 of tilt bring the finger down at
    // 0.5, it rests until 1.0, lifts by 1.3 and stays up until the next round.
    HandsDown(0.2f, true);
    co_await eng::WaitSeconds{1.0f};
    HandsUp(0);
    co_await eng::WaitSeconds{0.8f};
  }
}

void HintHand::HandsDown(float delayDown, bool showClickEffect) {
  handRotateTween.kill();
  eng::Node* hand = hand_Tf.live();
  if (!hand) return;
  hand->setActive(true);
  // Set at once, so the finger is seen lifted during the delay and the tween starts from there.
  hand->setLocalEuler({0, 0, kLiftedAngle});
  // The callback holds this reference instead of the component and checks at the end of the tilt
  // that the burst still lives.
  eng::Ref<eng::ParticleSystem> burst = Click_Partic;
  handRotateTween = runtime()
                        .tweens()
                        .localRotateTo(*hand, {0, 0, 0}, kTiltSeconds)
                        .setDelay(delayDown)
                        .setEase(eng::Ease::InQuad)
                        .onComplete([burst, showClickEffect] {
                          if (eng::ParticleSystem* p = burst.live(); p && showClickEffect) p->play();
                        });
}

void HintHand::HandsUp(float delayUp, CallBack<> onUped) {
  handRotateTween.kill();
  eng::Node* hand = hand_Tf.live();
  // Without a live hand no tween starts, and onUped is not called.
  if (!hand) return;
  hand->setLocalEuler({0, 0, 0});
  handRotateTween = runtime()
                        .tweens()
                        .localRotateTo(*hand, {0, 0, kLiftedAngle}, kTiltSeconds)
                        .setDelay(delayUp)
                        .setEase(eng::Ease::OutQuad)
                        .onComplete([onUped] {
                          if (onUped) onUped();
                        });
}

}  // namespace game
