/*
 * Multiplies the camera's orthographic size once, on creation, by a factor taken from the screen's
 * shape.
 */
#include "input/CameraUtil.h"

#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/render/Camera.h"

namespace game {

ENG_REGISTER_COMPONENT(CameraUtil)

void CameraUtil::describe(eng::FieldTable<CameraUtil>& t) {
  t.field("width", &CameraUtil::width).field("height", &CameraUtil::height);
}

void CameraUtil::onCreate() {
  eng::Camera* cam = getComponent<eng::Camera>();
  glm::vec2 screen(runtime().device().screenSize());
  if (!cam || screen.x <= 0 || width <= 0) return;
  // A screen of the design shape gives 0.5; 4:3 against 16:9 gives 0.75 / 0.5625 * 0.5, about
  // 0.67.
  cam->orthographicSize *= ((screen.y / screen.x) / (height / width)) * 0.5f;
}

}  // namespace game
