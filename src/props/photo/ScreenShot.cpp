#include "props/photo/ScreenShot.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace game {

ENG_REGISTER_COMPONENT(ScreenShot)

std::shared_ptr<eng::Texture2D> ScreenShot::CaptureCamera(eng::Camera& camera, eng::Rect rect) {
  const int w = std::max(1, int(rect.width)), h = std::max(1, int(rect.height));
  const int left = int(rect.x), bottom = int(rect.y);
  // A fresh target each time: the photo's pixels are read back before it goes.
  auto target = std::make_shared<eng::RenderTexture>(left + w, bottom + h);
  target->name = "photo";

  // A photo is of the room, not of the buttons and the night shade over it.
  std::vector<eng::Renderer*> panels;
  runtime().forEachNode([&](eng::Node& n) {
    eng::Canvas* canvas = n.getComponent<eng::Canvas>();
    if (!canvas || !canvas->enabled() || !n.activeInHierarchy()) return;
    for (eng::Renderer* r : n.getComponentsInChildren<eng::Renderer>())
      if (r->enabled()) panels.push_back(r);
  });
  for (eng::Renderer* r : panels) r->setEnabled(false);
  const bool drawn = runtime().graphics().renderCamera(camera, *target);
  for (eng::Renderer* r : panels) r->setEnabled(true);

  std::shared_ptr<eng::Texture2D> picture;
  if (drawn) {
    eng::Texture2D all = target->readPixels();
    picture = std::make_shared<eng::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        eng::Pixel p = all.getPixel(left + x, bottom + y);
        p.w = 255;
        picture->setPixel(x, y, p);
      }
    picture->name = "photo";
    picture->apply();
  } else {
    runtime().log().debug("photo not taken: nothing draws");
  }
  // The target goes here (the device is told and lets its texture go); the camera draws into nothing.
  camera.targetTexture.reset();
  return picture;
}

}  // namespace game
