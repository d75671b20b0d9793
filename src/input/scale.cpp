/*
 * Counts time up to a delay, then moves one value back and forth between two limits and writes it
 * to the node as a uniform scale. The direction is kept in is_scale between updates and flips only
 * at a limit.
 */
#include "input/scale.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(scale)

void scale::describe(eng::FieldTable<scale>& t) {
  t.field("Value", &scale::Value)
      .field("time", &scale::time)
      .field("is_scale", &scale::is_scale)
      .field("speed", &scale::speed)
      .field("id", &scale::id)
      .field("scaletiem", &scale::scaletiem);
}

void scale::onUpdate() {
  float dt = runtime().time().deltaTime;
  time += dt;
  if (time < scaletiem) return;
  if (Value >= 1)
    is_scale = true;
  else if (Value <= kLow)
    is_scale = false;
  // The clamp stops a long frame from overshooting. At speed 0.6 one way takes 0.15 / 0.6 = 0.25
  // s, and a frame of 0.5 s starting at 1 would give 0.7 but lands on 0.85, where the next update
  // turns round.
  Value = std::clamp(Value + (is_scale ? -speed * dt : speed * dt), kLow, 1.0f);
  node().setLocalScale(glm::vec3(Value));
}

}  // namespace game
