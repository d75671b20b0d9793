#include "input/TouchFrame.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "input/MoveCam.h"
#include "input/SceneProperty.h"
#include "input/TouchItem.h"
#include "input/WorldPoint.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(TouchFrame)

namespace {

// Below this squared distance (world units, x and y) between pick-up and release a hold is a tap.
constexpr float kClickDistanceSquared = 9.9999994e-11f;

// The item a collider's own node carries, when it can be held.
TouchItem* ItemOn(eng::Node& node) {
  for (TouchItem* item : node.getComponents<TouchItem>())
    if (item->isActiveAndEnabled()) return item;
  return nullptr;
}

}  // namespace

void TouchFrame::describe(eng::FieldTable<TouchFrame>& t) {
  t.field("touchItems", &TouchFrame::touchItems)
      .field("fingerCount", &TouchFrame::fingerCount)
      .field("left_Area_S", &TouchFrame::left_Area_S)
      .field("right_Area_S", &TouchFrame::right_Area_S)
      .field("centerX_S", &TouchFrame::centerX_S)
      .field("touchCount", &TouchFrame::touchCount)
      .field("touchItemCanUse", &TouchFrame::touchItemCanUse);
  t.method("SetTouchItemCanUse", &TouchFrame::SetTouchItemCanUse);
}

void TouchFrame::MeasureScreen() {
  int width = runtime().device().screenSize().x;
  centerX_S = static_cast<float>(width / 2);
  left_Area_S = centerX_S * 0.25f;
  right_Area_S = centerX_S * 1.75f;
}

void TouchFrame::Init() { MeasureScreen(); }

void TouchFrame::onStart() { MeasureScreen(); }

void TouchFrame::onUpdate() {
  // A second copy (placed in a scene while another was registered) stays quiet: one dispatch a frame.
  if (&Instance(runtime()) != this) return;
  std::erase_if(touchItems, [](const eng::Ref<TouchItem>& item) { return !item.get(); });
  if (!touchItemCanUse) {
    touchCount = 0;
  } else {
    // A copy: the listeners below may do anything, the frame's touches stay what they were.
    const std::vector<eng::Touch> touches = runtime().input().touches();
    touchCount = static_cast<int>(touches.size());
    if (touchCount > 0) {
      for (const eng::Touch& touch : touches) {
        if (touch.phase == eng::TouchPhase::Began)
          TouchBegan(touch);
        else if (touch.phase == eng::TouchPhase::Ended)
          TouchEnded(touch);
        // Moved and stationary touches are followed by the items; a cancelled one is let go of once no
        // finger is left.
      }
      return;
    }
  }
  if (fingerCount > 0) ReleaseAll();
}

void TouchFrame::TouchBegan(const eng::Touch& touch) {
  eng::Runtime& rt = runtime();
  TouchItem* item = nullptr;
  if (eng::Camera* cam = SceneProperty::Instance(rt).MainCam())
    if (auto hit = rt.physics().raycast(cam->screenPointToRay(touch.position)); hit && hit->collider)
      item = ItemOn(hit->collider->node());
  if (!item) {
    MoveCam::Instance(rt).TouchDown(touch);
    return;
  }
  // Over the UI the touch is nobody's: no pick, nothing for the panner. The flag is only written on
  // the item this touch picks, so a second finger never changes a hold it does not take.
  bool overUI = !item->ignoreUI && DontDestory::IsPointerHitUI(rt, touch.position);
  if (overUI || item->FingerID >= 0 || item->carriedFromUI) return;

  DontDestory::Instance(rt).PlayClickSound();
  item->hitUI = false;
  item->FingerID = touch.fingerId;
  ++fingerCount;
  float z = item->node().position().z;
  if (eng::Camera* cam = SceneProperty::Instance(rt).MainCam())
    item->startTouchPos_W = ScreenToWorldAtZ(*cam, touch.position, z);
  else
    item->startTouchPos_W = glm::vec3(touch.position, z);
  // Until the item's own step reads the finger again, it is where it was picked.
  item->touchPos_W = item->startTouchPos_W;
  item->touchPos = touch.position;
  item->touchOn = true;
  item->MyOnTouchDown.invoke();
}

void TouchFrame::TouchEnded(const eng::Touch& touch) {
  const std::vector<eng::Ref<TouchItem>> items = touchItems;
  for (const eng::Ref<TouchItem>& ref : items) {
    TouchItem* item = ref.get();
    if (!item || item->FingerID != touch.fingerId) continue;
    fingerCount = std::max(0, fingerCount - 1);
    item->touchOn = false;
    item->FingerID = -1;
    if (item->isDestroyed()) continue;  // going away this frame: no events for it
    item->MyOnTouchUp.invoke();
    glm::vec2 moved = glm::vec2(item->touchPos_W) - glm::vec2(item->startTouchPos_W);
    bool countsForClick = item->ignoreUI || !item->hitUI;
    if (countsForClick && glm::dot(moved, moved) < kClickDistanceSquared) item->MyOnTouchClick.invoke();
  }
  MoveCam::Instance(runtime()).TouchUp(touch);
}

void TouchFrame::ReleaseAll() {
  const std::vector<eng::Ref<TouchItem>> items = touchItems;
  for (const eng::Ref<TouchItem>& ref : items) {
    TouchItem* item = ref.get();
    if (!item || item->FingerID < 0) continue;
    fingerCount = std::max(0, fingerCount - 1);
    item->touchOn = false;
    item->FingerID = -1;
    if (!item->isDestroyed()) item->MyOnTouchUp.invoke();
  }
  // Nothing is held any more, whatever the count said.
  fingerCount = 0;
}

void TouchFrame::Add(TouchItem& item) {
  eng::Ref<TouchItem> ref(item);
  if (std::find(touchItems.begin(), touchItems.end(), ref) == touchItems.end()) touchItems.push_back(ref);
}

void TouchFrame::Remove(TouchItem& item) {
  std::erase_if(touchItems, [&](const eng::Ref<TouchItem>& ref) { return ref.get() == &item; });
  if (item.FingerID >= 0) {
    fingerCount = std::max(0, fingerCount - 1);
    item.FingerID = -1;
    item.touchOn = false;
  }
}

}  // namespace game
