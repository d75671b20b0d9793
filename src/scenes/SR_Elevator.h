#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class Node;
class TextRenderer;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The building's lift: a glass car that rides its shaft to the tapped floor, the floor's number on it.
// It rides at kSpeed; a ride that would start far off screen starts just beyond the screen's edge, so
// the child never waits for a car nobody sees.
class SR_Elevator : public eng::Component {
  ENG_COMPONENT(SR_Elevator, eng::Component)

 public:
  static constexpr float kSpeed = 5;           // world units a second
  static constexpr float kBelowScreen = 5.5f;  // the farthest below the bottom edge a ride starts
  static constexpr float kAboveScreen = 0.3f;  // the farthest above the top edge a ride starts
  static constexpr float kSoundBefore = 1.2f;  // the lift's sound starts this long before arrival
  static constexpr float kWaitAfter = 0.3f;    // from arrival to the call back

  eng::Ref<eng::TextRenderer> floorLevelText;  // the number on the car
  eng::TweenHandle moveYTween;

  // Shows the floor's number on the car.
  void SetFloorLevel(int floorLevel);
  // Rides to the height of `targetPoint`, then calls onMoveComplate; a ride under way is dropped.
  void ElevatorMove(eng::Node& targetPoint, std::function<void()> onMoveComplate);

  static void describe(eng::FieldTable<SR_Elevator>& t);

 private:
  eng::Routine PlaySoundAfter(float seconds);
  eng::Routine CallBackAfter(float seconds, std::function<void()> done);
};

}  // namespace game
