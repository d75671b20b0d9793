/*
 * Holds a target's size, at least 1 by 1, and leaves pixel reads and release to its device;
 * without one, readPixels() returns a Texture2D of that size.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/GraphicsDevice.h"

namespace eng {

RenderTexture::RenderTexture(int width, int height) : size_(std::max(1, width), std::max(1, height)) {}

RenderTexture::~RenderTexture() {
  if (device_) device_->release(*this);
}

Texture2D RenderTexture::readPixels() const {
  if (device_) return device_->readPixels(*this);
  return Texture2D(size_.x, size_.y);
}

}  // namespace eng
