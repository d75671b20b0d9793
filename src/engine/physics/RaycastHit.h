#pragma once
#include <glm/glm.hpp>

namespace eng {

class BoxCollider;
class Collider2D;

// What a query reports. The collider pointer is good for the current frame only: keep a Ref<> to hold
// on to it longer.

// A 3D ray cast hit: where the ray enters the box.
struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0;  // world units from the ray's origin; 0 when the origin lies inside the box
  glm::vec3 point{0};
};

// A 2D ray cast hit: where the ray first meets the shape.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  float distance = 0;  // world units from the origin; 0 (and point = origin) when the shape contains it
  glm::vec2 point{0};
};

}  // namespace eng
