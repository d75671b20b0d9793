/*
 * Creates the sprite cache from the runtime's resources and log, and passes camera draws to the
 * device, if set.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Runtime.h"

namespace eng {

Graphics::Graphics(Runtime& runtime) : sprites_(runtime.resources(), runtime.log()) {}

bool Graphics::renderCamera(const Camera& camera, RenderTexture& target) {
  if (!device_) return false;
  device_->renderCamera(camera, target);
  return true;
}

}  // namespace eng
