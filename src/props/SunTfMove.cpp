/*
 * Moves the sun sideways in proportion to the camera's pan and sets its height from a line of path
 * points. Nothing moves until the loading screen of the scene that was active at start has closed;
 * Init then records where sun and camera stand and derives the ratio between their travels. Each
 * update works from those recorded positions, so no error builds up.
 */
#include "props/SunTfMove.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/MyEvent.h"
#include "input/SceneProperty.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(SunTfMove)

void SunTfMove::describe(eng::FieldTable<SunTfMove>& t) {
  t.field("sunEndPosX", &SunTfMove::sunEndPosX)
      .field("sunPathPoints", &SunTfMove::sunPathPoints)
      .field("moveSpeed", &SunTfMove::moveSpeed)
      .field("nameType", &SunTfMove::nameType)
      .field("camStartPos_World", &SunTfMove::camStartPos_World)
      .field("sunStartPos_World", &SunTfMove::sunStartPos_World)
      .field("isInit", &SunTfMove::isInit);
}

void SunTfMove::onStart() {
  nameType = MyGlobal::Instance(runtime()).ActiveScene_Enum;
  MyEvent::Instance(runtime()).CloseLoading.add(*this, [this](SceneNameType scene) {
    // A second run would take the already moved sun as its start, so isInit allows one only. If
    // Init finds no camera or range node, isInit stays false and a later event can try again.
    if (!isInit && scene == nameType) Init();
  });
}

void SunTfMove::Init() {
  eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam();
  eng::Node* right = MyGlobal::Instance(runtime()).rightDownRange.get();
  if (!cam || !right) return;
  sunStartPos_World = node().position();
  camStartPos_World = cam->node().position();
  // With the right edge at 20, a half screen of 5 and the camera starting at 0, the travel is 15.
  // A sun going from -3 to 3 then gets 6 / 15 = 0.4, and stands at 0 when the camera is at 7.5.
  float camTravel =
      right->position().x - DontDestory::Instance(runtime()).HalfScreenWidth_World() - camStartPos_World.x;
  // A camera that starts at the right end has nowhere to pan: the sun stays where it is.
  moveSpeed = std::abs(camTravel) > 1e-4f ? (sunEndPosX - sunStartPos_World.x) / camTravel : 0.0f;
  isInit = true;
}

void SunTfMove::onUpdate() {
  if (!isInit) return;
  eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam();
  if (!cam) return;
  glm::vec3 p = node().position();
  p.x = sunStartPos_World.x + (cam->node().position().x - camStartPos_World.x) * moveSpeed;
  // The new x must be on the node before the height is looked up, because GetYPosInLine reads the
  // node's position.
  node().setPosition(p);
  p.y = GetYPosInLine();
  node().setPosition(p);
}

float SunTfMove::GetYPosInLine() const {
  glm::vec3 sun = node().position();
  float y = sun.y;
  for (size_t i = 0; i + 1 < sunPathPoints.size(); ++i) {
    eng::Node* a = sunPathPoints[i].get();
    eng::Node* b = sunPathPoints[i + 1].get();
    if (!a || !b) continue;
    glm::vec3 pa = a->position(), pb = b->position();
    // Interpolates between two points that must run left to right: from (0, 1) to (4, 3), a sun at
    // x 1 gets y 1.5. The strict lower bound rules out a division by zero, and a sun outside the
    // path keeps its height.
    if (sun.x > pa.x && sun.x <= pb.x) y = pa.y + (pb.y - pa.y) * (sun.x - pa.x) / (pb.x - pa.x);
  }
  return y;
}

}  // namespace game
