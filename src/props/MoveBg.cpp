/*
 * Shifts a layer by a fraction of the camera's travel, in the opposite direction. The first
 * CloseLoading for the layer's scene records where layer and camera stand, and from then on Follow
 * derives the position from that pair at the end of the frame while isInit is true. GetMyData
 * turns following off when the last scene is this one.
 */
#include "props/MoveBg.h"

#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/MyEvent.h"
#include "input/SceneProperty.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(MoveBg)

void MoveBg::describe(eng::FieldTable<MoveBg>& t) {
  t.field("moveSpeed", &MoveBg::moveSpeed)
      .field("justX", &MoveBg::justX)
      .field("nameType", &MoveBg::nameType)
      .field("camStartPos_World", &MoveBg::camStartPos_World)
      .field("startPos_World", &MoveBg::startPos_World)
      .field("isInit", &MoveBg::isInit);
}

void MoveBg::onStart() {
  const glm::ivec2 screen = runtime().device().screenSize();
  // A 4:3 screen gives 1.333 / 1.778 = 0.75, so a speed of 0.2 becomes 0.15. A screen size of zero
  // leaves the speed as it was.
  if (screen.x > 0 && screen.y > 0) moveSpeed *= (float(screen.x) / float(screen.y)) / kReferenceAspect;
  nameType = MyGlobal::Instance(runtime()).ActiveScene_Enum;
  MyEvent& hub = MyEvent::Instance(runtime());
  hub.CloseLoading.add(*this, [this](SceneNameType scene) {
    if (scene != nameType) return;
    eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam();
    if (!cam) return;
    // Taken once: a second reading with the camera elsewhere would make that place the new zero
    // and shift the layer.
    if (!hasStart_) {
      startPos_World = node().position();
      camStartPos_World = cam->node().position();
      hasStart_ = true;
    }
    isInit = true;
    Follow();
  });
  hub.GetMyData.add(*this, [this] {
    if (DontDestory::Instance(runtime()).lastSceneName == nameType) isInit = false;
  });
  // Coming back, the layer is in place before the loading screen lifts.
  hub.LoadSceneDone.add(*this, [this](SceneNameType scene) {
    if (scene != nameType || !hasStart_) return;
    // Follow does nothing while isInit is false, so the flag is raised for this one call and then
    // put back; steady following waits for CloseLoading.
    const bool was = isInit;
    isInit = true;
    Follow();
    isInit = was;
  });
}

void MoveBg::onEnable() { startRoutine(FollowAfterFrames()); }

glm::vec3 MoveBg::PositionFor(glm::vec3 camera) const {
  // With speed 0.2, a camera that went from 0 to 10 gives a slide of -2, so a layer that began at
  // x 3 stands at 1.
  const glm::vec3 slide = (camStartPos_World - camera) * moveSpeed;
  glm::vec3 p = node().position();
  p.x = startPos_World.x + slide.x;
  if (!justX) p.y = startPos_World.y + slide.y;
  return p;
}

void MoveBg::Follow() {
  if (!isInit) return;
  if (eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam())
    node().setPosition(PositionFor(cam->node().position()));
}

// The camera settles during the frame (the finger, then its glide), so the layer follows at the end.
eng::Routine MoveBg::FollowAfterFrames() {
  while (true) {
    co_await eng::WaitEndOfFrame{};
    Follow();
  }
}

}  // namespace game
