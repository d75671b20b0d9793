#include "engine/render/RectCover.h"

namespace eng {

std::optional<std::vector<glm::vec4>> uncoveredParts(const glm::vec4& rect,
                                                     const std::vector<glm::vec4>& cover, size_t maxPieces) {
  std::vector<glm::vec4> left, next;
  if (!isEmptyRect(rect)) left.push_back(rect);
  for (const glm::vec4& c : cover) {
    if (left.empty()) break;
    if (isEmptyRect(c)) continue;
    next.clear();
    for (const glm::vec4& r : left) {
      if (!rectsOverlap(r, c)) {
        next.push_back(r);
        continue;
      }
      // What of r lies outside c: the bands above and below it, then left and right of it between them.
      if (r.y < c.y) next.push_back({r.x, r.y, r.z, c.y});
      if (c.w < r.w) next.push_back({r.x, c.w, r.z, r.w});
      float y0 = glm::max(r.y, c.y), y1 = glm::min(r.w, c.w);
      if (r.x < c.x) next.push_back({r.x, y0, c.x, y1});
      if (c.z < r.z) next.push_back({c.z, y0, r.z, y1});
    }
    left.swap(next);
    if (left.size() > maxPieces) return std::nullopt;
  }
  return left;
}

}  // namespace eng
