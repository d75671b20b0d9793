/*
 * Turns one node with the dragging finger and turns a second node back by the same measured
 * change. onStart records the starting angles; after that, each drag step lets TurnStep move the
 * node, compares the angles read back with the recorded ones, and records the new ones for the
 * next step.
 */
#include "input/DragRotate_Balance.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "input/SceneProperty.h"

namespace game {

ENG_REGISTER_COMPONENT(DragRotate_Balance)

namespace {

// An angle change brought into (-180, 180]: the Euler angles read back run over [0, 360).
float WrapDelta(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  // fmod leaves a value between -360 and 360, so one correction is enough: going from 350 to 10
  // gives -340, which becomes 20.
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

}  // namespace

void DragRotate_Balance::describe(eng::FieldTable<DragRotate_Balance>& t) {
  t.field("rotateTf", &DragRotate_Balance::rotateTf)
      .field("reverseTf", &DragRotate_Balance::reverseTf)
      .field("LastLicalEulerAngle", &DragRotate_Balance::LastLicalEulerAngle);
}

eng::Node& DragRotate_Balance::TurnedNode() {
  eng::Node* turned = rotateTf.live();
  return turned ? *turned : node();
}

void DragRotate_Balance::onStart() {
  DragRotate::onStart();
  LastLicalEulerAngle = TurnedNode().localEuler();
  cam = SceneProperty::Instance(runtime()).MainCam();
}

void DragRotate_Balance::onDrag(eng::PointerEventData& data) {
  if (!IsTurningFinger(data)) return;
  touchPos = PointerWorld(data.position);
  eng::Node& turned = TurnedNode();
  TurnStep(turned, false);
  // Read back after the clamp, so at a limit reverseTf gets no change either.
  glm::vec3 now = turned.localEuler();
  glm::vec3 change{WrapDelta(now.x - LastLicalEulerAngle.x), WrapDelta(now.y - LastLicalEulerAngle.y),
                   WrapDelta(now.z - LastLicalEulerAngle.z)};
  if (eng::Node* level = reverseTf.live()) level->setEuler(level->euler() - change);
  LastLicalEulerAngle = now;
  lastPos = touchPos;
  if (OnDragRotate) OnDragRotate();
}

}  // namespace game
