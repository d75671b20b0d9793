#pragma once
#include <cmath>
#include <glm/glm.hpp>
#include <optional>
#include <span>

// Plane geometry behind the 2D colliders, in world units. Rays take a unit direction and answer the
// distance along it.
namespace eng::geom2d {

// How far from a border a point may lie and still count as on it. Absorbs float rounding, so that a
// point on a box's face counts as inside and a ray along a polyline's end can touch it.
inline constexpr float kTolerance = 1e-4f;

inline float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b);

// Points are an outline (closed: the last point joins the first) or a polyline (open).
// True when p lies within kTolerance of a segment.
bool touchesOutline(std::span<const glm::vec2> points, bool closed, glm::vec2 p);
// Even-odd rule, so concave outlines work; points on the border count as inside. Fewer than three
// points enclose nothing.
bool polygonContains(std::span<const glm::vec2> outline, glm::vec2 p);

// Distance along the unit direction d from o to segment ab (0 when o lies on it), or nothing.
std::optional<float> raySegment(glm::vec2 o, glm::vec2 d, glm::vec2 a, glm::vec2 b);
// The nearest crossing of any segment within maxDistance.
std::optional<float> rayOutline(std::span<const glm::vec2> points, bool closed, glm::vec2 o, glm::vec2 d,
                                float maxDistance);
// Distance to the circle's rim along d, 0 when o is inside, or nothing.
std::optional<float> rayCircle(glm::vec2 o, glm::vec2 d, glm::vec2 center, float radius);

// Whether segment ab crosses or lies in the box [lo, hi].
bool segmentOverlapsBox(glm::vec2 a, glm::vec2 b, glm::vec2 lo, glm::vec2 hi);
// Whether the outline or polyline shares a point with the box; a closed outline also when it
// encloses the box.
bool outlineOverlapsBox(std::span<const glm::vec2> points, bool closed, glm::vec2 lo, glm::vec2 hi);
// Whether the outline or polyline shares a point with the disc.
bool outlineOverlapsCircle(std::span<const glm::vec2> points, bool closed, glm::vec2 center, float radius);

}  // namespace eng::geom2d
