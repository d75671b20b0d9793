#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/Texture2D.h"

namespace eng {

class Camera;
class Renderer;
class RenderTexture;
struct Sprite;

// A vertex as a backend draws it: output pixels (origin at the target's top-left, y down), a straight-
// alpha colour that modulates the picture, and picture coordinates (0..1, v down from the top row).
// Laid out like SDL_Vertex, so the SDL backend passes arrays through as they are.
struct DrawVertex {
  glm::vec2 position;
  Pixel color;
  glm::vec2 uv;
};

// Pixels of a target, origin at its top-left.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Consecutive triangles of one picture from one renderer.
struct DrawItem {
  std::shared_ptr<const Sprite> picture;  // null: flat colour
  uint32_t firstVertex = 0;               // into DrawPass::vertices, three per triangle
  uint32_t vertexCount = 0;
  const Renderer* source = nullptr;
  glm::vec4 pixelBounds{0};  // min x, min y, max x, max y of its vertices
  // What a backend draws the item with: items with equal keys may share one draw call. The picture,
  // unless the backend sets another (an atlas page holding several pictures).
  const void* batchKey = nullptr;
  // Two triangles fill pixelBounds with the picture unturned and one colour: the item can be cut into
  // smaller upright rectangles, each showing its part of the picture.
  bool upright = false;
  // Output pixels where it surely draws fully opaque pixels: nothing drawn before it shows there.
  std::vector<glm::vec4> opaqueRects;
};

// What one camera draws, back to front.
struct DrawPass {
  const Camera* camera = nullptr;
  RenderTexture* target = nullptr;  // null: the screen; not owned (lives for the frame)
  PixelRect viewport;               // the camera's part of the target, output pixels
  Color clearColor{0, 0, 0, 1};
  bool clear = true;                 // fill the viewport with clearColor before drawing
  bool covered = false;              // opaque items fill the whole viewport (then no clear is needed)
  std::vector<DrawVertex> vertices;  // triangles, item after item
  std::vector<DrawItem> items;

  // Reorders the items so that more items of one batch key follow each other (one texture switch
  // instead of several) without changing the picture: an item moves back to join earlier items of its
  // key only past items it does not overlap.
  void batch();
  // Drops the items that opaque items drawn after them (in this pass or in `inFront`, output pixels of
  // opaque things drawn later over the same target) hide wholly, and the clear when they fill the
  // viewport; an upright item they hide in part is cut down to the parts that show. Adds what this pass hides
  // of earlier passes (its opaque rectangles cut to its viewport, the viewport itself when it clears) to
  // inFront.
  void cullHidden(std::vector<glm::vec4>& inFront);
  // How many runs of equal batch keys the items make (0 when empty): the draw calls they need.
  size_t batchRuns() const;
};

// Every camera's pass of a frame, in drawing order.
struct DrawList {
  std::vector<DrawPass> passes;
  // The pictures of every live sprite renderer near the cameras' views (DrawListBuilder::setAheadViews),
  // shown in a pass or not (just out of view, hidden): what a backend may prepare ahead. Each once.
  std::vector<std::shared_ptr<const Sprite>> scenePictures;

  // DrawPass::cullHidden for every pass, the later passes on the same target in front of the earlier.
  void cullHidden();
};

}  // namespace eng
