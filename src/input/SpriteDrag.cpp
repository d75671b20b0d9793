#include "input/SpriteDrag.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "input/MoveCam.h"
#include "input/SceneProperty.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(SpriteDrag)

void SpriteDrag::describe(eng::FieldTable<SpriteDrag>& t) {
  t.field("SR", &SpriteDrag::SR).field("isDrag", &SpriteDrag::isDrag).field("offset", &SpriteDrag::offset);
}

void SpriteDrag::onDisable() {
  if (isDrag) EndDrag();  // taken away while held
}

void SpriteDrag::EndDrag() {
  isDrag = false;
  finger_ = -1;
  // Panning comes back, unless a scene switch keeps it off until its loading screen closes. (Either
  // singleton may be gone already when the game ends.)
  DontDestory* keeper = DontDestory::Existing(runtime());
  if (keeper && keeper->IsSwitching()) return;
  if (MoveCam* panner = MoveCam::Existing(runtime())) panner->SetCanUse(true);
}

void SpriteDrag::onUpdate() {
  eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam();
  if (!cam) return;
  const eng::Input& input = runtime().input();
  if (!isDrag) {
    if (!SR.live()) SR = getComponent<eng::SpriteRenderer>();
    eng::SpriteRenderer* sprite = SR.live();
    if (!sprite) return;
    std::optional<eng::Bounds> b = sprite->bounds();
    if (!b) return;
    for (const eng::Touch& touch : input.touches()) {
      if (touch.phase != eng::TouchPhase::Began) continue;
      glm::vec3 w = cam->screenToWorldPoint(glm::vec3(touch.position, 0));
      if (w.x < b->min().x || w.x > b->max().x || w.y < b->min().y || w.y > b->max().y) continue;
      isDrag = true;
      finger_ = touch.fingerId;
      // The picture follows the finger across the floor, so the floor must not pan under it.
      MoveCam::Instance(runtime()).SetCanUse(false);
      break;
    }
    if (!isDrag) return;
  }
  const eng::Touch* touch = input.findTouch(finger_);
  if (!touch || touch->phase == eng::TouchPhase::Ended || touch->phase == eng::TouchPhase::Canceled) {
    EndDrag();
    return;
  }
  glm::vec3 w = cam->screenToWorldPoint(glm::vec3(touch->position, 0));
  node().setPosition({w.x + offset.x, w.y + offset.y, 0});
}

}  // namespace game
