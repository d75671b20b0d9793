#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/io/Device.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

// The hands of a dial clock, turned to the device's time each second: the minute hand six degrees per
// minute, the hour hand thirty degrees per hour plus half a degree per minute, both clockwise from
// twelve. The hands' pictures point up at rest.
class TimeClockHands : public eng::Component {
  ENG_COMPONENT(TimeClockHands, eng::Component)

 public:
  eng::Ref<eng::Node> hourHand;
  eng::Ref<eng::Node> minuteHand;

  static void describe(eng::FieldTable<TimeClockHands>& t);

  // Turns the hands to a time.
  void UpdateTime(eng::LocalTime t);

  // The local z rotations (degrees, counter-clockwise as the engine turns) for a time.
  static float HourAngle(eng::LocalTime t);
  static float MinuteAngle(eng::LocalTime t);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  eng::ListenerToken listening_{};
};

}  // namespace game
