#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace eng {

// Rectangles as (min x, min y, max x, max y); empty when a max does not exceed its min.
inline bool isEmptyRect(const glm::vec4& r) { return r.x >= r.z || r.y >= r.w; }
inline bool rectsOverlap(const glm::vec4& a, const glm::vec4& b) {
  return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}
inline glm::vec4 intersectRects(const glm::vec4& a, const glm::vec4& b) {
  return {glm::max(a.x, b.x), glm::max(a.y, b.y), glm::min(a.z, b.z), glm::min(a.w, b.w)};
}

// The parts of `rect` outside every rectangle of `cover`, as rectangles that do not overlap; none
// when they would be more than maxPieces (the caller then keeps the rectangle whole).
std::optional<std::vector<glm::vec4>> uncoveredParts(const glm::vec4& rect,
                                                     const std::vector<glm::vec4>& cover,
                                                     size_t maxPieces = 64);

// Whether `rect` lies wholly inside the union of `cover` (false when that takes too many pieces to tell).
inline bool coveredBy(const glm::vec4& rect, const std::vector<glm::vec4>& cover) {
  auto left = uncoveredParts(rect, cover);
  return left && left->empty();
}

}  // namespace eng
