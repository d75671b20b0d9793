#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "items/Toys.h"

namespace game {

class FishMoveRange;

// A fish of a touch pool: it swims from one random spot of its water to the next and bobs in between,
// like the tank fish, but a finger can take it out. Held, it stops, grows a little and faces the way it
// is dragged; let go, it stays where it was put and after a moment swims back into its water.
class FishMove : public Toys {
  ENG_COMPONENT(FishMove, Toys)

 public:
  static constexpr float kHeldScale = 1.2f;
  static constexpr float kBobHeight = 0.1f;
  static constexpr float kBobMinSeconds = 0.7f, kBobMaxSeconds = 1.2f, kBobMaxDelay = 0.3f;
  static constexpr float kRestMinSeconds = 3.f, kRestMaxSeconds = 8.f;
  static constexpr float kResumeMinSeconds = 1.f, kResumeMaxSeconds = 2.f;
  static constexpr float kTurnDistance = 0.01f;  // a drag this far sideways turns the fish

  eng::Ref<FishMoveRange> fishMoveRange;
  float swimSpeed = 2;  // world units per second
  eng::TweenHandle moveTween;
  eng::TweenHandle idleTween;
  glm::vec3 lastTouchPos_W{0};
  bool mouseDown = false;

  static void describe(eng::FieldTable<FishMove>& t);

  void DragMove() override;
  void MouseUp() override;
  void SwimDirection(bool isRight);
  bool Swimming() const;

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void StartSwimming(float afterSeconds = 0);
  void StopSwimming();
  eng::Routine SwimRoutine(float afterSeconds);

  eng::RoutineHandle swimming_;
  bool facingRight_ = true;
  float swimZ_ = 0;  // the world depth it swims at
};

}  // namespace game
