/*
 * Moves the main camera sideways, one step per call, while the dragged item's touch lies in a
 * strip at the screen's left or right. The strips and the speed's scale come from TouchFrame in
 * screen units, the limits from MyGlobal's markers in world units. The new height comes from
 * MoveCam, so edge panning follows the same line as that component.
 */
#include "input/DragMoveCam.h"

#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "input/MoveCam.h"
#include "input/SceneProperty.h"
#include "input/TouchFrame.h"
#include "input/TouchItem.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(DragMoveCam)

void DragMoveCam::describe(eng::FieldTable<DragMoveCam>& t) {
  t.field("canMove", &DragMoveCam::canMove)
      .field("touchItem", &DragMoveCam::touchItem)
      .field("moveCam", &DragMoveCam::moveCam);
}

void DragMoveCam::onCreate() {
  touchItem = getComponent<TouchItem>();
  // There may be no main camera yet; MouseDrag looks again for whatever is not live.
  if (eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam()) moveCam = &cam->node();
}

void DragMoveCam::MouseDrag() {
  if (!canMove) return;
  eng::Runtime& rt = runtime();
  if (!touchItem.live()) touchItem = getComponent<TouchItem>();
  TouchItem* item = touchItem.live();
  eng::Camera* cam = SceneProperty::Instance(rt).MainCam();
  if (!item || !cam) return;
  if (!moveCam.live()) moveCam = &cam->node();
  eng::Node& camNode = *moveCam.live();

  TouchFrame& frame = TouchFrame::Instance(rt);
  // The steps below divide by this value, so nothing moves until it is positive.
  if (frame.centerX_S <= 0) return;
  MyGlobal& global = MyGlobal::Instance(rt);
  float x = item->touchPos.x;
  float screenWidth = static_cast<float>(rt.device().screenSize().x);

  // A side without its range marker is not panned: the scene does not reach beyond the screen there.
  if (eng::Node* right = global.rightDownRange.live(); right && x > frame.right_Area_S) {
    // The screen's edge is turned into world units to compare it with the marker; panning goes on
    // only while the marker is still out of view.
    float visibleRight = cam->screenToWorldPoint({screenWidth, 0, 0}).x;
    if (visibleRight < right->position().x) {
      glm::vec3 p = camNode.position();
      // Grows with the depth in the strip, from a least step of 0.1. With centerX_S 960 and the
      // strip starting at 1700, a touch at 1892 gives 192 / 960 + 0.1 = 0.3 world units.
      float step = (x - frame.right_Area_S) / frame.centerX_S + 0.1f;
      camNode.setPosition({p.x + step, MoveCam::Instance(rt).GetYPosInLine(), p.z});
    }
  }
  if (eng::Node* left = global.leftRange.live(); left && x < frame.left_Area_S) {
    float visibleLeft = cam->screenToWorldPoint({0, 0, 0}).x;
    if (visibleLeft > left->position().x) {
      glm::vec3 p = camNode.position();
      // Mirrors the right side: the distance is again positive, and the step is subtracted.
      float step = (frame.left_Area_S - x) / frame.centerX_S + 0.1f;
      camNode.setPosition({p.x - step, MoveCam::Instance(rt).GetYPosInLine(), p.z});
    }
  }
}

}  // namespace game
