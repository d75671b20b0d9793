#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/CallBack.h"

namespace eng {
class Node;
class ParticleSystem;
}  // namespace eng

namespace game {

// The pointing hand of the first-run guide: its finger taps (tilts down onto the target with a little
// burst, lifts again) over and over, or taps once on the way of a drag the guide shows.
class HintHand : public eng::Component {
  ENG_COMPONENT(HintHand, eng::Component)

 public:
  static constexpr float kLiftedAngle = -20;  // degrees the finger leans back while lifted
  static constexpr float kTiltSeconds = 0.3f;

  eng::Ref<eng::ParticleSystem> Click_Partic;  // the burst on the descendant "ClickHint"
  eng::Ref<eng::Node> hand_Tf;                 // the descendant "Hand": the finger picture that tilts
  eng::TweenHandle handRotateTween;
  eng::RoutineHandle clickCoro;  // the tapping loop

  // Taps over and over until StopClickHint.
  void ClickHint();
  void StopClickHint();
  // The finger comes down from lifted after `delayDown` seconds; with `showClickEffect` it bursts there.
  void HandsDown(float delayDown, bool showClickEffect);
  // The finger lifts after `delayUp` seconds, then `onUped` is called (when given).
  void HandsUp(float delayUp, CallBack<> onUped = {});

  static void describe(eng::FieldTable<HintHand>& t);

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  eng::Routine ClickLoop();
};

}  // namespace game
