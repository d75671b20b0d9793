#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/render/Texture2D.h"

namespace eng {

class GraphicsDevice;

// A picture that a camera draws into instead of the screen (a floor thumbnail, a photo), which can be
// read back and shown as a sprite. Keep it in a std::shared_ptr: cameras and sprites share it. The
// pixels live with the device that draws into it; without one (headless) it reads as transparent black.
class RenderTexture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return size_.x; }
  int height() const { return size_.y; }
  glm::ivec2 size() const { return size_; }

  // What was last drawn into it, rows bottom first (as Texture2D keeps them).
  Texture2D readPixels() const;

  // Called by the device that draws into it: reads then go to that device, and the device is told when
  // the texture goes away. A device leaving calls bindDevice(nullptr).
  void bindDevice(GraphicsDevice* device) { device_ = device; }
  GraphicsDevice* device() const { return device_; }

  // A name for debug lines.
  std::string name;

 private:
  glm::ivec2 size_;
  GraphicsDevice* device_ = nullptr;  // not owned; clears itself from here before it goes
};

}  // namespace eng
