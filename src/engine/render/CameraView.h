#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/Types.h"

namespace eng {

class Camera;
class RenderTexture;
class Runtime;

// What the draw list needs of a camera, read once per frame: where it stands, what it shows and where.
struct CameraView {
  const Camera* camera = nullptr;
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  float orthographicSize = 5.4f;  // half the view height, world units
  Rect viewport{0, 0, 1, 1};      // fraction of the target, origin bottom-left
  float depth = 0;
  Color clearColor{0, 0, 0, 1};
  uint32_t cullingMask = AllLayers;
  float nearClipPlane = 0.3f,
        farClipPlane = 1000.0f;     // what lies nearer or farther along the view is not drawn
  RenderTexture* target = nullptr;  // null: the screen; not owned (lives for the frame)

  static CameraView of(const Camera& camera);
  // The viewport in pixels of a target of the given size, origin bottom-left, clipped to the target.
  Rect pixelRect(glm::vec2 targetSize) const;
  // The world rectangle (x, y) the camera sees in a target of that size, as a box around it.
  Bounds worldRect(glm::vec2 targetSize) const;
};

// The live cameras (enabled, on active nodes) in drawing order: those drawing into render textures
// first, so that the screen shows their latest pictures, then by depth, then in scene order.
std::vector<CameraView> liveCameraViews(Runtime& runtime);

}  // namespace eng
