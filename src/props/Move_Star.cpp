/*
 * Steps the node towards a target whose position is read afresh each frame, so a moving target is
 * followed. Arrival clears canMove, which must be set again for another flight.
 */
#include "props/Move_Star.h"

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/reflect/EventCodec.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(Move_Star)

void Move_Star::describe(eng::FieldTable<Move_Star>& t) {
  t.field("speed", &Move_Star::speed)
      .field("target_Tf", &Move_Star::target_Tf)
      .field("finishedDis", &Move_Star::finishedDis)
      .field("onMoveFinished", &Move_Star::onMoveFinished)
      .field("canMove", &Move_Star::canMove);
}

void Move_Star::onUpdate() {
  eng::Node* target = target_Tf.get();
  if (!canMove || !target) return;
  const glm::vec3 at = node().position(), to = target->position();
  const glm::vec3 gap = to - at;
  const float dist = glm::length(gap), step = speed * runtime().time().deltaTime;
  // With a step of 1, a gap of 4 is cut by a quarter, while a gap of 0.8 lands right on the target
  // instead of passing it. A gap of zero also takes the first branch, which avoids dividing by
  // zero.
  node().setPosition(dist <= step ? to : at + gap * (step / dist));
  if (glm::distance(node().position(), to) < finishedDis) {
    canMove = false;
    onMoveFinished.invoke();
    // The arrival is told once: whoever listened has had their answer.
    onMoveFinished.clear();
  }
}

}  // namespace game
