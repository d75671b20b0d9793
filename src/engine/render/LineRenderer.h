#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// A line through points, drawn in flat colour: a finger's stroke on the painting board, a string, a beam.
// Width and colour run from the start values at the first point to the end values at the last, in
// proportion to the length travelled. Corners and ends are squared off unless numCornerVertices /
// numCapVertices ask for rounding: that many extra points on each rounded corner or end (0: a plain
// bevel at corners, a flat end). A single point with rounded ends draws a round dot. Overlapping parts of
// a see-through line show darker where they overlap.
class LineRenderer : public Renderer {
  ENG_COMPONENT(LineRenderer, Renderer)
 public:
  std::vector<glm::vec3> positions;          // z is ignored: the line lies in its node's depth
  bool useWorldSpace = true;                 // false: the points are in the node's space and move with it
  bool loop = false;                         // joins the last point back to the first
  float startWidth = 0.1f, endWidth = 0.1f;  // world units
  Color startColor{1}, endColor{1};
  int numCornerVertices = 0;
  int numCapVertices = 0;
  std::string material;  // kept for scene data; lines are drawn in their colour alone

  static void describe(FieldTable<LineRenderer>& t);

  int positionCount() const { return int(positions.size()); }
  void setPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
  void setPosition(int index, const glm::vec3& p);
  void setWidth(float width) { startWidth = endWidth = width; }
  void setColor(const Color& color) { startColor = endColor = color; }

  // The points in world units.
  std::vector<glm::vec2> worldPoints() const;
  // The triangles of the line in world units, three vertices each, colours set.
  std::vector<WorldVertex> triangles() const;
  // The world box of the drawn line, or none without a point.
  std::optional<Bounds> bounds() const;

  void emit(DrawContext& ctx) override;
  std::optional<Bounds> cullBounds(SpriteCache&) override;
};

}  // namespace eng
