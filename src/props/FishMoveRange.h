#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The water of a pool whose fish can be taken out by a finger: a polygon of corner nodes and a rectangle
// (two opposite corners) in which swim targets are drawn, all read as world positions, so a fish finds
// its way back to the water wherever it was let go.
class FishMoveRange : public eng::Component {
  ENG_COMPONENT(FishMoveRange, eng::Component)

 public:
  // A target is drawn again while it falls outside the polygon; after this many misses the rectangle's
  // centre is used, so a polygon that misses the rectangle cannot hang the game.
  static constexpr int kMaxTries = 200;

  std::vector<eng::Ref<eng::Node>> range_Tfs;
  eng::Ref<eng::Node> lRangePoint;
  eng::Ref<eng::Node> rRangePoint;

  static void describe(eng::FieldTable<FishMoveRange>& t);

  // A random world point inside the water (z 0).
  glm::vec3 GetRandomWorldPos();
  // The same, relative to `parent` (its world position taken off), for a fish that is its child.
  glm::vec3 GetRandomPos(const eng::Node* parent);
  // Whether a world point lies in the water's polygon.
  bool Contains(glm::vec3 world) const;
};

}  // namespace game
