#pragma once
#include <cstdint>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/SpriteCache.h"

namespace eng {

class Runtime;

// The drawing side of one runtime (rt.graphics()): its sprite cache, and the backend that draws (none
// when headless).
class Graphics {
 public:
  explicit Graphics(Runtime& runtime);

  SpriteCache& sprites() { return sprites_; }
  // The backend that draws, or null. A backend sets itself when it starts drawing and clears itself
  // before it goes.
  GraphicsDevice* device() const { return device_; }
  void setDevice(GraphicsDevice* device) { device_ = device; }

  // Draws a camera into a render texture now (a photo); false, and the texture untouched, without a
  // backend that draws.
  bool renderCamera(const Camera& camera, RenderTexture& target);

  // The frame last drawn on the screen, or -1 before any: a renderer whose Sighting has this frame was
  // drawn in it.
  int64_t lastScreenFrame() const { return lastScreenFrame_; }
  void setLastScreenFrame(int64_t frame) { lastScreenFrame_ = frame; }

 private:
  SpriteCache sprites_;
  GraphicsDevice* device_ = nullptr;  // not owned
  int64_t lastScreenFrame_ = -1;
};

}  // namespace eng
