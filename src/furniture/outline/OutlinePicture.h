#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace game {

// The two passes that turn a furniture's pictures into its outline, done on the CPU: our renderer
// draws with fixed-function triangles and has no shader stage to run them on.
namespace outline {

// A picture to draw into the composed texture: its file drawn at `pixelSize`, its bottom-left corner
// at `offset` (pixels, from the bottom-left of the texture).
struct Layer {
  std::filesystem::path file;
  glm::ivec2 pixelSize{0};
  glm::ivec2 offset{0};
};

// Draws every layer into a transparent picture of the given size, later layers over earlier ones
// (straight alpha, "over"). A layer whose file cannot be read is left out and named in `errors`.
eng::Texture2D compose(glm::ivec2 size, const std::vector<Layer>& layers, std::vector<std::string>* errors);

// The outline of the opaque parts of `picture` (alpha at least half): white, fully opaque inside and
// up to `lineWidth` pixels around them, fading to transparent over the last `softness` pixels. It is
// drawn behind the pictures, so only the ring beyond their edge shows.
eng::Texture2D outlineOf(const eng::Texture2D& picture, float lineWidth, float softness);

}  // namespace outline
}  // namespace game
