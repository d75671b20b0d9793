#include "engine/physics/Geometry2D.h"

#include <algorithm>

namespace eng::geom2d {

namespace {

// Calls fn(a, b) for each segment; an open polyline of one point is a single degenerate segment.
template <class Fn>
bool anySegment(std::span<const glm::vec2> pts, bool closed, Fn&& fn) {
  size_t n = pts.size();
  if (n == 0) return false;
  if (n == 1) return fn(pts[0], pts[0]);
  for (size_t i = 0; i + 1 < n; ++i)
    if (fn(pts[i], pts[i + 1])) return true;
  return closed && n > 2 && fn(pts[n - 1], pts[0]);
}

}  // namespace

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float len2 = glm::dot(ab, ab);
  float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

bool touchesOutline(std::span<const glm::vec2> points, bool closed, glm::vec2 p) {
  return anySegment(points, closed,
                    [&](glm::vec2 a, glm::vec2 b) { return distanceToSegment(p, a, b) <= kTolerance; });
}

bool polygonContains(std::span<const glm::vec2> outline, glm::vec2 p) {
  size_t n = outline.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    glm::vec2 a = outline[i], b = outline[j];
    // Half-open in y so that a vertex on the scan line is counted once.
    if ((a.y > p.y) != (b.y > p.y)) {
      float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside || touchesOutline(outline, true, p);
}

std::optional<float> raySegment(glm::vec2 o, glm::vec2 d, glm::vec2 a, glm::vec2 b) {
  glm::vec2 e = b - a, ao = a - o;
  float denom = cross(d, e);
  float len = glm::length(e);
  if (std::abs(denom) <= 1e-7f * std::max(len, 1.0f)) {
    // Parallel: only a segment on the ray's own line can be met, at its nearer end ahead.
    if (std::abs(cross(ao, d)) > kTolerance) return std::nullopt;
    float ta = glm::dot(ao, d), tb = glm::dot(b - o, d);
    if (std::min(ta, tb) <= 0 && std::max(ta, tb) >= 0) return 0.0f;
    float t = std::min(ta, tb);
    return t >= 0 ? std::optional<float>(t) : std::nullopt;
  }
  float t = cross(ao, e) / denom;
  float s = cross(ao, d) / denom;
  float sTol = len > 0 ? kTolerance / len : 0;
  if (s < -sTol || s > 1 + sTol || t < -kTolerance) return std::nullopt;
  return std::max(t, 0.0f);
}

std::optional<float> rayOutline(std::span<const glm::vec2> points, bool closed, glm::vec2 o, glm::vec2 d,
                                float maxDistance) {
  std::optional<float> best;
  anySegment(points, closed, [&](glm::vec2 a, glm::vec2 b) {
    auto t = raySegment(o, d, a, b);  // a degenerate segment is met like a point on the ray's line
    if (t && *t <= maxDistance && (!best || *t < *best)) best = t;
    return false;
  });
  return best;
}

std::optional<float> rayCircle(glm::vec2 o, glm::vec2 d, glm::vec2 center, float radius) {
  glm::vec2 m = o - center;
  float c = glm::dot(m, m) - radius * radius;
  if (c <= 0) return 0.0f;
  float b = glm::dot(m, d);
  if (b > 0) return std::nullopt;  // outside and heading away
  float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  return std::max(0.0f, -b - std::sqrt(disc));
}

bool segmentOverlapsBox(glm::vec2 a, glm::vec2 b, glm::vec2 lo, glm::vec2 hi) {
  // Clip the segment's parameter range against both slabs.
  float enter = 0, leave = 1;
  glm::vec2 d = b - a;
  for (int i = 0; i < 2; ++i) {
    if (d[i] == 0) {
      if (a[i] < lo[i] || a[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - a[i]) / d[i], t2 = (hi[i] - a[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  return true;
}

bool outlineOverlapsBox(std::span<const glm::vec2> points, bool closed, glm::vec2 lo, glm::vec2 hi) {
  if (anySegment(points, closed, [&](glm::vec2 a, glm::vec2 b) { return segmentOverlapsBox(a, b, lo, hi); }))
    return true;
  return closed && polygonContains(points, lo);  // the box lies wholly inside the outline
}

bool outlineOverlapsCircle(std::span<const glm::vec2> points, bool closed, glm::vec2 center, float radius) {
  if (anySegment(points, closed,
                 [&](glm::vec2 a, glm::vec2 b) { return distanceToSegment(center, a, b) <= radius; }))
    return true;
  return closed && polygonContains(points, center);
}

}  // namespace eng::geom2d
