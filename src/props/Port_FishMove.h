#pragma once
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class SpriteRenderer;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class Port_FishMoveRange;

// A decorative fish: it swims from one random spot of its tank's water to the next, facing the way it
// goes, and bobs up and down a few seconds before it sets off again.
class Port_FishMove : public eng::Component {
  ENG_COMPONENT(Port_FishMove, eng::Component)

 public:
  static constexpr float kBobMinSeconds = 0.7f, kBobMaxSeconds = 1.2f, kBobMaxDelay = 0.3f;
  static constexpr float kRestMinSeconds = 3.f, kRestMaxSeconds = 8.f;

  eng::Ref<Port_FishMoveRange> fishMoveRange;
  float swimSpeed = 2;  // world units per second
  float idleMoveY = 0.1f;
  eng::Ref<eng::SpriteRenderer> SR;
  eng::TweenHandle moveTween;
  eng::TweenHandle idleTween;

  static void describe(eng::FieldTable<Port_FishMove>& t);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  eng::Routine Swimming();
  eng::RoutineHandle swimming_;
};

}  // namespace game
