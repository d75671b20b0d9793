/*
 * Plane geometry that placement uses to fit an item to a container's outline. Edges are taken from
 * neighbouring points, with the index wrapping so that the last point joins the first; nothing is
 * stored between calls.
 */
#include "vessels/MyHelper.h"

#include <algorithm>

namespace game {

glm::vec2 MyHelper::pointToLineDist_Point(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float lengthSq = glm::dot(ab, ab);
  // Coinciding ends would otherwise divide by zero below.
  if (lengthSq == 0) return a;
  // Share of the way from a to b: for a (0,0), b (4,0) and p (1,3) it is 4/16, giving (1,0).
  float t = glm::dot(p - a, ab) / lengthSq;
  if (t <= 0) return a;
  if (t >= 1) return b;
  return a + t * ab;
}

glm::vec2 MyHelper::pintoToPolygonMinDist(glm::vec2 p, const std::vector<glm::vec2>& points) {
  glm::vec2 nearest{kFar, kFar};
  float best = kFar;
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    // Edge i joins point i to the one before it; edge 0 closes the outline.
    glm::vec2 candidate = pointToLineDist_Point(p, points[i], points[(i + n - 1) % n]);
    float d = glm::distance(p, candidate);
    if (d < best) {
      best = d;
      nearest = candidate;
    }
  }
  return nearest;
}

bool MyHelper::IsInPolygon(glm::vec2 point, const std::vector<glm::vec2>& points) {
  const size_t n = points.size();
  bool inside = false;
  for (size_t j = 1; j <= n; ++j) {
    glm::vec2 a = points[j - 1];
    glm::vec2 b = points[j % n];
    if (a.y == b.y) continue;
    float low = std::min(a.y, b.y), high = std::max(a.y, b.y);
    // The lower end is excluded and the upper included, so a vertex between a rising pair of edges
    // counts once, not twice.
    if (point.y <= low || point.y > high) continue;
    if (point.x > std::max(a.x, b.x)) continue;
    if (a.x != b.x) {
      float xAt = (point.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x;
      if (point.x > xAt) continue;
    }
    inside = !inside;
  }
  return inside;
}

glm::vec2 MyHelper::FindMinMaxX(glm::vec2 h, const std::vector<glm::vec2>& points) {
  // Crossed start values survive when nothing is hit; _HitRock recognises that by minimum >
  // maximum.
  float minX = kFar, maxX = -kFar;
  const size_t n = points.size();
  for (size_t j = 1; j <= n; ++j) {
    glm::vec2 a = points[j - 1];
    glm::vec2 b = points[j % n];
    if (h.y < std::min(a.y, b.y) || h.y > std::max(a.y, b.y)) continue;
    if (a.y == b.y) continue;  // a horizontal edge on the line gives no single crossing
    float x = (h.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
  }
  return {minX, maxX};
}

}  // namespace game
