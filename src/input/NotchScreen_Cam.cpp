/*
 * Gives one camera the viewport that NotchScreen holds, at start and again on each turn of the
 * device, through a listener held from start to destroy. A second camera, shared by name, clears
 * the whole screen to black behind it.
 */
#include "input/NotchScreen_Cam.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "input/NotchScreen.h"

namespace game {

ENG_REGISTER_COMPONENT(NotchScreen_Cam)

namespace {
constexpr const char* kNotchCameraName = "NotchCamera";
}  // namespace

void NotchScreen_Cam::describe(eng::FieldTable<NotchScreen_Cam>& t) { t.field("cam", &NotchScreen_Cam::cam); }

void NotchScreen_Cam::SetCamRect(eng::Rect rect) {
  if (eng::Camera* c = cam.live()) c->viewport = rect;
}

eng::Camera& NotchScreen_Cam::EnsureNotchCamera(eng::Runtime& rt) {
  eng::Node* found = nullptr;
  rt.forEachNode([&](eng::Node& n) {
    if (!found && !n.isDestroyed() && n.name() == kNotchCameraName) found = &n;
  });
  if (!found) found = &rt.createNode(kNotchCameraName);
  // A camera already on the node is returned as it is; the settings below apply only to one made
  // here.
  if (eng::Camera* existing = found->getComponent<eng::Camera>()) return *existing;
  // Behind every other camera, drawing nothing: it only clears the screen black, so that the margins
  // beside the safe viewport stay black.
  eng::Camera& c = found->addComponent<eng::Camera>();
  c.depth = -50;
  c.cullingMask = 0;
  c.clearColor = {0, 0, 0, 1};
  c.orthographicSize = 5.4f;
  c.nearClipPlane = 0.3f;
  c.farClipPlane = 1;
  c.viewport = {0, 0, 1, 1};
  c.isMain = false;
  return c;
}

void NotchScreen_Cam::onStart() {
  if (!cam.live()) cam = getComponent<eng::Camera>();
  EnsureNotchCamera(runtime());
  NotchScreen& notch = NotchScreen::Instance(runtime());
  // The event is raised only when the orientation changes, so a camera starting between turns has
  // to fetch the current viewport itself.
  SetCamRect(notch.nowCamRect);
  rotateListener_ = notch.onScreenRotate.add(*this, [this](eng::Rect rect) { SetCamRect(rect); });
}

void NotchScreen_Cam::onDestroy() {
  // The listener captures this component, so it must not outlive it; the singleton may already be
  // gone.
  if (NotchScreen* notch = NotchScreen::Existing(runtime())) notch->onScreenRotate.remove(rotateListener_);
}

}  // namespace game
