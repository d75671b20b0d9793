#pragma once
#include <glm/glm.hpp>

#include "engine/render/Camera.h"

namespace game {

// The world point under a screen pixel as the camera sees it, placed at depth z.
inline glm::vec3 ScreenToWorldAtZ(const eng::Camera& cam, glm::vec2 screen, float z) {
  glm::vec3 w = cam.screenToWorldPoint(glm::vec3(screen, 0));
  return {w.x, w.y, z};
}

}  // namespace game
