#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace game {

// Geometry on container outlines (closed polygons given by their points in order).
struct MyHelper {
  MyHelper() = delete;

  static constexpr float kFar = 3.4028235e38f;

  // The point of segment a-b nearest to p.
  static glm::vec2 pointToLineDist_Point(glm::vec2 p, glm::vec2 a, glm::vec2 b);
  // The point of the closed outline nearest to p; (kFar, kFar) without points. Edges are examined from
  // (points[0], points[n-1]) on, and an earlier one is kept on a tie.
  static glm::vec2 pintoToPolygonMinDist(glm::vec2 p, const std::vector<glm::vec2>& points);
  // Whether the point lies inside the closed outline (crossing count).
  static bool IsInPolygon(glm::vec2 point, const std::vector<glm::vec2>& points);
  // The left-most and right-most crossings (x of the result, y of the result) of the closed outline
  // with the horizontal line through h; (kFar, -kFar) when it crosses nowhere.
  static glm::vec2 FindMinMaxX(glm::vec2 h, const std::vector<glm::vec2>& points);
};

}  // namespace game
