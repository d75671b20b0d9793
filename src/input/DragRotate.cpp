/*
 * Turns a node about z by dragging a finger around its position. The press claims one finger and
 * switches MoveCam's panning off; each drag step turns the node by the angle between the last and
 * the current touch, then calls OnDragRotate. Release or disabling gives the finger and the
 * panning back.
 */
#include "input/DragRotate.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "input/MoveCam.h"
#include "input/SceneProperty.h"

namespace game {

ENG_REGISTER_COMPONENT(DragRotate)

void DragRotate::describe(eng::FieldTable<DragRotate>& t) {
  t.field("lastPos", &DragRotate::lastPos)
      .field("cam", &DragRotate::cam)
      .field("reverse", &DragRotate::reverse)
      .field("leftRotate", &DragRotate::leftRotate)
      .field("rightRotate", &DragRotate::rightRotate)
      .field("OnDragRotate", &DragRotate::OnDragRotate)
      .field("startTouchPos", &DragRotate::startTouchPos)
      .field("touchPos", &DragRotate::touchPos);
}

float DragRotate::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  // Angles past 180 become negative, so that limits around zero work: 350 turns into -10 and
  // passes limits of -30 and 30, where 350 itself would be cut to 30.
  if (angle > 180) angle -= 360;
  if (angle < min) return min;
  if (angle > max) return max;
  return angle;
}

eng::Node& DragRotate::TurnedNode() { return node(); }

void DragRotate::onStart() {
  eng::EventSystem::ensure(runtime());  // the presses come from it, also in a scene without panels
}

glm::vec3 DragRotate::PointerWorld(glm::vec2 screen) {
  // The touch is put on the turned node's own depth; without a camera the screen position is used
  // as it is.
  float z = TurnedNode().position().z;
  eng::Camera* c = cam.live();
  if (!c) c = SceneProperty::Instance(runtime()).MainCam();
  if (!c) return {screen, z};
  glm::vec3 w = c->screenToWorldPoint(glm::vec3(screen, 0));
  return {w.x, w.y, z};
}

void DragRotate::onPointerDown(eng::PointerEventData& data) {
  // The first finger keeps the node until it lifts; further presses are ignored.
  if (turningFinger_ >= 0) return;
  turningFinger_ = data.fingerId;
  MoveCam::Instance(runtime()).SetCanUse(false);
  // All three start at the same point, so the first drag step measures from the press and the node
  // does not jump.
  startTouchPos = touchPos = lastPos = PointerWorld(data.position);
}

void DragRotate::onDrag(eng::PointerEventData& data) {
  if (!IsTurningFinger(data)) return;
  touchPos = PointerWorld(data.position);
  TurnStep(TurnedNode(), reverse);
  // Moved on only after the turn, which needs both points; each step thus adds just the newest
  // movement.
  lastPos = touchPos;
  if (OnDragRotate) OnDragRotate();
}

void DragRotate::onPointerUp(eng::PointerEventData& data) {
  if (!IsTurningFinger(data)) return;
  turningFinger_ = -1;
  MoveCam::Instance(runtime()).canUse = true;
}

void DragRotate::onDisable() {
  // Taken away while held (a scene switch): panning must not stay off.
  if (turningFinger_ < 0) return;
  turningFinger_ = -1;
  // Here the panner may be null, and then there is nothing to switch back on.
  if (MoveCam* panner = MoveCam::Existing(runtime())) panner->canUse = true;
}

void DragRotate::TurnStep(eng::Node& tf, bool reversed) {
  glm::vec3 pivot = tf.position();
  glm::vec2 a = glm::vec2(pivot) - glm::vec2(lastPos);
  glm::vec2 b = glm::vec2(pivot) - glm::vec2(touchPos);
  constexpr float kTiny = 1e-12f;
  if (glm::dot(a, a) < kTiny || glm::dot(b, b) < kTiny) return;  // on the pivot: no direction to turn to
  // The turn about z that brings a onto b.
  float radians = std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b));
  // The angle is positive counterclockwise: around a pivot at (0, 0), a touch going from (1, 0) to
  // (0, 1) gives 90 degrees, or -90 when reversed.
  if (reversed) radians = -radians;
  tf.setLocalRotation(tf.localRotation() * glm::angleAxis(radians, glm::vec3(0, 0, 1)));
  // Equal limits mean free turning. Otherwise the angle is clamped after each step, so the node
  // stops at a limit.
  if (leftRotate != rightRotate) {
    glm::vec3 e = tf.localEuler();
    e.z = ClampAngle(e.z, leftRotate, rightRotate);
    tf.setLocalEuler(e);
  }
}

}  // namespace game
