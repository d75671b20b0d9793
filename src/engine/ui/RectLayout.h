#pragma once
#include <glm/glm.hpp>

#include "engine/core/Types.h"

// The arithmetic of anchored rectangles, apart from any node: where a child rectangle sits inside its
// parent's. Units are the parent's local units (canvas units below a canvas).
namespace eng::rectlayout {

// The corners of a rectangle, bottom-left and top-right.
inline glm::vec2 minOf(const Rect& r) { return {r.x, r.y}; }
inline glm::vec2 sizeOf(const Rect& r) { return {r.width, r.height}; }

// A rectangle of the given size placed so that its pivot (0..1 across it, from the bottom-left) lies on
// the origin: the rectangle in its own node's space.
inline Rect aroundPivot(glm::vec2 size, glm::vec2 pivot) {
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The child's size: the span between its anchors on the parent, grown by sizeDelta.
inline glm::vec2 size(glm::vec2 parentSize, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta) {
  return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

// Where the child's pivot lies, in the parent's space, while its anchoredPosition is zero: the point
// between the anchors that the pivot picks out. anchoredPosition is measured from here.
inline glm::vec2 anchorReference(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                 glm::vec2 pivot) {
  return minOf(parent) + sizeOf(parent) * glm::mix(anchorMin, anchorMax, pivot);
}

inline bool contains(const Rect& r, glm::vec2 p) {
  return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height;
}

}  // namespace eng::rectlayout
