#pragma once
#include <glm/glm.hpp>

#include "foundation/MonoSingleton.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The floor of a scene: a node named "GroundLine" with a 2D collider. Items released above it fall
// down to it; items released in front of it (lower on the screen) stay where they are.
class MyGroundLine : public MonoSingleton<MyGroundLine> {
  ENG_COMPONENT(MyGroundLine, MonoSingleton<MyGroundLine>)

 public:
  static constexpr const char* kGroundLineName = "GroundLine";

  static void describe(eng::FieldTable<MyGroundLine>& t);

  // The height of the ground line straight below the point; the point's own height without one.
  float PointFromGround(glm::vec3 worldPos);
  // Lets the item on the node fall or hop to the floor at dropPos.x.
  void DropDown(eng::Node& node);
  void DropDown(eng::Node& node, glm::vec3 dropPos);
};

}  // namespace game
