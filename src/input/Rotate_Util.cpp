/*
 * Turns the node about z in steps, one per press and one per drag event, while the z field sums
 * the same degrees.
 */
#include "input/Rotate_Util.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(Rotate_Util)

namespace {

void TurnAboutZ(eng::Node& node, float degrees) {
  // Multiplying on the right turns the node about its own z axis, on top of the rotation it has.
  node.setLocalRotation(node.localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

}  // namespace

void Rotate_Util::describe(eng::FieldTable<Rotate_Util>& t) {
  t.field("Speed", &Rotate_Util::Speed).field("z", &Rotate_Util::z);
}

void Rotate_Util::onPointerDown(eng::PointerEventData& data) {
  float degrees = runtime().time().deltaTime * Speed;
  z += degrees;
  TurnAboutZ(node(), degrees);
}

void Rotate_Util::onDrag(eng::PointerEventData& data) {
  // The minus makes a positive delta.y lower the angle: 2 at 0.02 s and Speed 500 gives -20
  // degrees.
  float degrees = -(data.delta.y * runtime().time().deltaTime * Speed);
  z += degrees;
  TurnAboutZ(node(), degrees);
}

}  // namespace game
