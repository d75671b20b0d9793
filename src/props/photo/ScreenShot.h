#pragma once
#include <memory>

#include "engine/core/Types.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class Camera;
class Texture2D;
}  // namespace eng

namespace game {

// Takes pictures of what a camera sees, for photos.
class ScreenShot : public eng::Component {
  ENG_COMPONENT(ScreenShot, eng::Component)

 public:
  static void describe(eng::FieldTable<ScreenShot>&) {}

  // Draws the camera once into a target of its own, the size of the camera's view in pixels, and returns
  // the part of it within `rect` (pixels from the bottom-left) as an opaque picture; the camera is left
  // drawing into nothing. The panels shown over the scenes are not in the picture. Null when nothing
  // draws (a run without a screen): a photo then stays blank.
  std::shared_ptr<eng::Texture2D> CaptureCamera(eng::Camera& camera, eng::Rect rect);
};

}  // namespace game
