#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The water of a decorative tank: a polygon of corner nodes and a rectangle (two opposite corners) in
// which swim targets are drawn. Everything is in the local space the fish swim in.
class Port_FishMoveRange : public eng::Component {
  ENG_COMPONENT(Port_FishMoveRange, eng::Component)

 public:
  // A target is drawn again while it falls outside the polygon; after this many misses the last draw is
  // given up on and the rectangle's centre is used, so a polygon that misses the rectangle cannot hang.
  static constexpr int kMaxTries = 200;

  std::vector<eng::Ref<eng::Node>> range_Tfs;
  eng::Ref<eng::Node> lRangePoint;
  eng::Ref<eng::Node> rRangePoint;
  std::vector<glm::vec3> range_V3s;  // the corners' local positions, collected on first use

  static void describe(eng::FieldTable<Port_FishMoveRange>& t);

  // A random point inside the water, as a local position (z 0).
  glm::vec3 GetRandomPos();
};

}  // namespace game
