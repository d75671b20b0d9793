/*
 * Checks once a second whether the node's x lies within the camera's view and plays an animation
 * once per visit. canPlay is the latch: true while waiting for the place to come into view, false
 * from the start of the flight until it can be hidden again.
 */
#include "props/Main_YiLong.h"

#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "input/SceneProperty.h"
#include "input/WorldPoint.h"

namespace game {

ENG_REGISTER_COMPONENT(Main_YiLong)

void Main_YiLong::describe(eng::FieldTable<Main_YiLong>& t) {
  t.field("UAC", &Main_YiLong::UAC).field("canPlay", &Main_YiLong::canPlay);
}

void Main_YiLong::onStart() {
  if (!UAC.live()) UAC = node().getComponentInChildren<eng::Armature>(true);
  if (!UAC.live()) {
    runtime().log().warning(node().name() + " has no animation to play");
    return;
  }
  startRoutine(Watch());
}

bool Main_YiLong::InView() const {
  eng::Runtime& rt = const_cast<Main_YiLong*>(this)->runtime();
  eng::Camera* cam = SceneProperty::Instance(rt).MainCam();
  if (!cam) return false;
  float z = node().position().z;
  glm::vec2 screen(rt.device().screenSize());
  // Both screen edges are taken at the node's own depth, since a perspective camera sees a wider
  // strip further away. Height plays no part in the test.
  float left = ScreenToWorldAtZ(*cam, {0, 0}, z).x;
  float right = ScreenToWorldAtZ(*cam, {screen.x, 0}, z).x;
  float x = node().position().x;
  return x > left && x < right;
}

eng::Routine Main_YiLong::Watch() {
  for (;;) {
    co_await eng::WaitSeconds{1};
    eng::Armature* anim = UAC.live();
    if (!anim) co_return;
    if (canPlay && InView()) {
      canPlay = false;
      anim->node().setActive(true);
      anim->play("hd", 1);
    } else if (!canPlay && !anim->isPlaying() && !InView()) {
      canPlay = true;
      anim->node().setActive(false);
    }
  }
}

}  // namespace game
