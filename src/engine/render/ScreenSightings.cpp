/*
 * Walks the screen passes of a built draw list and leaves on each drawn item's source renderer the
 * rectangle and drawing position it got in that frame.
 */
#include "engine/render/ScreenSightings.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace eng {

void noteSightings(Graphics& graphics, const DrawList& list, const TargetMapping& screen, int64_t frame) {
  graphics.setLastScreenFrame(frame);
  float scale = screen.scale > 0 ? screen.scale : 1.0f;
  // Undoes the screen-to-output mapping: with offset 100 and scale 2, output x 300 is screen x
  // 100.
  auto toScreen = [&](glm::vec2 output) { return (output - screen.offset) / scale; };
  uint32_t order = 0;
  for (const DrawPass& pass : list.passes) {
    if (pass.target) continue;
    for (const DrawItem& item : pass.items) {
      ++order;
      if (!item.source || item.vertexCount == 0) continue;
      glm::vec2 lo = toScreen({item.pixelBounds.x, item.pixelBounds.y});
      glm::vec2 hi = toScreen({item.pixelBounds.z, item.pixelBounds.w});
      Sighting& seen = item.source->sighting();
      // The renderer's first item in this frame replaces the old rectangle; later ones widen it,
      // and the last sets the order.
      if (seen.frame == frame) {
        seen.rect = {std::min(seen.rect.x, lo.x), std::min(seen.rect.y, lo.y), std::max(seen.rect.z, hi.x),
                     std::max(seen.rect.w, hi.y)};
      } else {
        seen.frame = frame;
        seen.rect = {lo, hi};
      }
      seen.order = order;
    }
  }
}

}  // namespace eng
