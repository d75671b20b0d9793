/*
 * Turns two hand nodes to match the time announced by TimeClockGlobal. Enabling sets the hands at
 * once and subscribes to updateTime; disabling removes that subscription, so the two must stay
 * paired through listening_.
 */
#include "props/TimeClockHands.h"

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "props/TimeClockGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(TimeClockHands)

void TimeClockHands::describe(eng::FieldTable<TimeClockHands>& t) {
  t.field("hourHand", &TimeClockHands::hourHand)
      .field("minuteHand", &TimeClockHands::minuteHand)
      .method("UpdateTime", &TimeClockHands::UpdateTime);
}

// Clockwise is negative z. At 15:30 the hour is 15 % 12 = 3, giving -(90 + 15) = -105 degrees,
// halfway between three and four.
float TimeClockHands::HourAngle(eng::LocalTime t) { return -(30.f * (t.hours % 12) + 0.5f * t.minutes); }

float TimeClockHands::MinuteAngle(eng::LocalTime t) { return -6.f * t.minutes; }

void TimeClockHands::onEnable() {
  TimeClockGlobal& clock = TimeClockGlobal::Instance(runtime());
  UpdateTime(clock.Now());  // right from the first frame, not a second later
  listening_ = clock.updateTime.add(*this, [this](eng::LocalTime t) { UpdateTime(t); });
}

void TimeClockHands::onDisable() {
  // The shared clock may already be gone at this point, hence the null check.
  if (TimeClockGlobal* clock = TimeClockGlobal::Existing(runtime())) clock->updateTime.remove(listening_);
  listening_ = {};
}

void TimeClockHands::UpdateTime(eng::LocalTime t) {
  if (eng::Node* hand = hourHand.live()) hand->setLocalEuler({0, 0, HourAngle(t)});
  if (eng::Node* hand = minuteHand.live()) hand->setLocalEuler({0, 0, MinuteAngle(t)});
}

}  // namespace game
