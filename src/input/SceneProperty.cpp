/*
 * Finds the main camera on demand and measures from it how far the view reaches from its centre.
 * Camera and sizes are kept after the first success, so later calls only read them back.
 */
#include "input/SceneProperty.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(SceneProperty)

void SceneProperty::describe(eng::FieldTable<SceneProperty>& t) {
  t.field("halfScreenWidth_World", &SceneProperty::halfScreenWidth_World)
      .field("halfScreenHeight_World", &SceneProperty::halfScreenHeight_World)
      .field("_mainCam", &SceneProperty::_mainCam)
      .field("SetMainCam_Func", &SceneProperty::SetMainCam_Func);
}

eng::Camera* SceneProperty::MainCam() {
  if (eng::Camera* held = _mainCam.live()) return held;
  eng::Camera* cam = SetMainCam_Func ? SetMainCam_Func() : nullptr;
  if (!cam) cam = eng::Camera::main(runtime());
  // A null result is stored too, which simply makes the next call search again.
  _mainCam = cam;
  return cam;
}

void SceneProperty::SetMainCam(eng::Camera* cam) { _mainCam = cam; }

float SceneProperty::HalfScreenWidth_World() {
  // Zero means not measured yet, so without a camera 0 is returned and the next call retries. The
  // size is the distance from the camera to the view's corner: camera at x 3, corner at x -6,
  // gives 9.
  if (halfScreenWidth_World <= 0)
    if (eng::Camera* cam = MainCam())
      halfScreenWidth_World = std::abs(cam->viewportToWorldPoint({0, 0, 0}).x - cam->node().position().x);
  return halfScreenWidth_World;
}

float SceneProperty::HalfScreenHeight_World() {
  if (halfScreenHeight_World <= 0)
    if (eng::Camera* cam = MainCam())
      halfScreenHeight_World = std::abs(cam->viewportToWorldPoint({0, 0, 0}).y - cam->node().position().y);
  return halfScreenHeight_World;
}

}  // namespace game
