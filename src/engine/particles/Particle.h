#pragma once
#include <glm/glm.hpp>

#include "engine/core/Types.h"

namespace eng {

// One live particle of a ParticleSystem. Positions and velocities are in the system's simulation space
// (the node's local space, the world, or a custom node's space), so code that steers particles (pulling
// them towards a target) reads and writes them in that space.
struct Particle {
  glm::vec2 position{0};
  glm::vec2 velocity{0};      // units per second
  float age = 0;              // seconds since birth
  float lifetime = 1;         // seconds it lives
  float rotation = 0;         // degrees, counter-clockwise
  float angularVelocity = 0;  // degrees per second
  float startSize = 0.1f;     // height at birth and at death, units of the simulation space
  float endSize = 0.1f;
  Color tint{1};  // multiplies the system's colour over the lifetime

  // 0 at birth, 1 at death.
  float progress() const { return lifetime > 0 ? glm::clamp(age / lifetime, 0.0f, 1.0f) : 1.0f; }
  float size() const { return glm::mix(startSize, endSize, progress()); }
};

}  // namespace eng
