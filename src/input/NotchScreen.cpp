#include "input/NotchScreen.h"

#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/reflect/EventCodec.h"
#include "engine/render/Camera.h"

namespace game {

ENG_REGISTER_COMPONENT(NotchScreen)

ScreenOrientation CurrentScreenOrientation(const eng::Device& device) {
  if (device.orientation() == eng::Orientation::Portrait) return ScreenOrientation::Portrait;
  float width = static_cast<float>(device.screenSize().x);
  eng::Rect safe = device.safeArea();
  float leftMargin = safe.x;
  float rightMargin = width - (safe.x + safe.width);
  return rightMargin > leftMargin ? ScreenOrientation::LandscapeRight : ScreenOrientation::LandscapeLeft;
}

void NotchScreen::describe(eng::FieldTable<NotchScreen>& t) {
  t.field("_landScapeLeftRect", &NotchScreen::_landScapeLeftRect)
      .field("_landScapeRightRect", &NotchScreen::_landScapeRightRect)
      .field("onScreenRotate", &NotchScreen::onScreenRotate)
      .field("screenOrientation", &NotchScreen::screenOrientation)
      .field("nowCamRect", &NotchScreen::nowCamRect);
}

void NotchScreen::Init() {
  nowCamRect = {0, 0, 1, 1};
  runtime().markPersistent(node());
}

// Each is worked out the first time the device is seen that way round, when the safe area is the one
// of that orientation.
eng::Rect NotchScreen::LandScapeLeftRect() {
  if (!haveLeft_) {
    const eng::Device& device = runtime().device();
    _landScapeLeftRect = {device.safeArea().x / static_cast<float>(device.screenSize().x), 0, 1, 1};
    haveLeft_ = true;
  }
  return _landScapeLeftRect;
}

eng::Rect NotchScreen::LandScapeRightRect() {
  if (!haveRight_) {
    const eng::Device& device = runtime().device();
    eng::Rect safe = device.safeArea();
    _landScapeRightRect = {0, 0, (safe.x + safe.width) / static_cast<float>(device.screenSize().x), 1};
    haveRight_ = true;
  }
  return _landScapeRightRect;
}

void NotchScreen::onUpdate() {
  // A second copy (placed in a scene while another was registered) stays quiet: one announcement per turn.
  if (&Instance(runtime()) != this) return;
  ScreenOrientation now = CurrentScreenOrientation(runtime().device());
  if (now == screenOrientation) return;
  screenOrientation = now;
  if (now == ScreenOrientation::LandscapeRight)
    nowCamRect = LandScapeRightRect();
  else if (now == ScreenOrientation::LandscapeLeft)
    nowCamRect = LandScapeLeftRect();
  onScreenRotate.invoke(nowCamRect);
}

}  // namespace game
