/*
 * Enlarges an orthographic camera once, when the screen is narrower than the design shape.
 */
#include "input/CamMatchWidth.h"

#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/render/Camera.h"

namespace game {

ENG_REGISTER_COMPONENT(CamMatchWidth)

void CamMatchWidth::describe(eng::FieldTable<CamMatchWidth>& t) {
  t.field("width", &CamMatchWidth::width)
      .field("height", &CamMatchWidth::height)
      .field("isExpand", &CamMatchWidth::isExpand);
}

void CamMatchWidth::onCreate() { Match(); }

void CamMatchWidth::Match() {
  if (matched_ || !isExpand) return;
  eng::Camera* cam = getComponent<eng::Camera>();
  glm::vec2 screen(runtime().device().screenSize());
  // Leaves before matched_ is set, so a later call can still apply the fit.
  if (!cam || screen.x <= 0 || screen.y <= 0 || height <= 0) return;
  matched_ = true;
  float screenAspect = screen.x / screen.y;
  float designAspect = width / height;
  // On a 4:3 screen with a 16:9 design, 1.778 / 1.333 makes the size a third larger; wider screens
  // keep theirs.
  if (screenAspect < designAspect) cam->orthographicSize *= designAspect / screenAspect;
}

}  // namespace game
