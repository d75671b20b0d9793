#pragma once

namespace eng {

class Camera;
class RenderTexture;
class Texture2D;

// What the engine asks of the backend that draws: drawing a camera on demand and reading render targets
// back. The window's renderer implements it; a headless run has none.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;
  // Draws the camera's view into target now, cleared to the camera's clear colour first, as a frame would.
  virtual void renderCamera(const Camera& camera, RenderTexture& target) = 0;
  // The pixels of a target this device has drawn into, rows bottom first.
  virtual Texture2D readPixels(const RenderTexture& target) = 0;
  // A target bound to this device is going away: the device drops what it holds for it.
  virtual void release(const RenderTexture& target) = 0;
};

}  // namespace eng
