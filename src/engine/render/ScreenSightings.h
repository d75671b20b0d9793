#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace eng {

class Graphics;
struct DrawList;
struct TargetMapping;

// What the screen showed of one renderer in a drawn frame: tests and the harness read it to check what a
// child sees, not only where a node is.
struct Sighting {
  int64_t frame = -1;  // the frame it was last drawn on the screen in; -1: never
  uint32_t order = 0;  // its place in that frame's drawing, back to front (its front-most triangles)
  glm::vec4 rect{0};   // min x, min y, max x, max y of its triangles: screen pixels, origin top-left
};

// Notes, for every renderer with triangles on the screen in the list, where and in which order it was
// drawn, and that `frame` was drawn (Graphics::lastScreenFrame). Passes into render textures are not the
// screen and are passed over. `screen` maps screen pixels to the output the list was built for.
void noteSightings(Graphics& graphics, const DrawList& list, const TargetMapping& screen, int64_t frame);

}  // namespace eng
