/*
 * Moves the building by the vertical slide of one finger, read from the raw touches each frame.
 * The finger is remembered in finger_ from its Began until it ends or is canceled, or until
 * scrolling is blocked.
 */
#include "scenes/BuildingScroll.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "scenes/SelectRoomGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(BuildingScroll)

void BuildingScroll::describe(eng::FieldTable<BuildingScroll>& t) {
  t.field("content", &BuildingScroll::content)
      .field("minY", &BuildingScroll::minY)
      .field("maxY", &BuildingScroll::maxY);
}

void BuildingScroll::onUpdate() {
  eng::Node* moved = content.live();
  eng::Camera* camera = eng::Camera::main(runtime());
  SelectRoomGlobal* building = SelectRoomGlobal::Existing(runtime());
  if (!moved || !camera || (building && building->Riding())) {
    // Forgetting the finger means one still down when the ride ends does not scroll on; it must be
    // lifted and put down again.
    finger_ = -1;
    return;
  }
  // Screen pixels to world units: the camera shows 2 * orthographicSize of height.
  float unitsPerPixel = 2 * camera->orthographicSize / float(std::max(1, runtime().device().screenSize().y));
  for (const eng::Touch& touch : runtime().input().touches()) {
    // A second finger is passed over while the first is held.
    if (finger_ == -1 && touch.phase == eng::TouchPhase::Began) finger_ = touch.fingerId;
    if (touch.fingerId != finger_) continue;
    if (touch.phase == eng::TouchPhase::Moved) {
      glm::vec3 at = moved->localPosition();
      // With orthographicSize 5 and a screen 1000 pixels high, a pixel is 0.01 units, so a slide
      // of 50 pixels moves the building 0.5. std::clamp needs minY to be no greater than maxY.
      at.y = std::clamp(at.y + touch.deltaPosition.y * unitsPerPixel, minY, maxY);
      moved->setLocalPosition(at);
    }
    if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) finger_ = -1;
  }
}

}  // namespace game
