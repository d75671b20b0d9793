#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/SceneNameType.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The sun of a floor drifting behind the windows as the camera pans: slower than the floor (it is far
// away), along a gentle curve, so that it reaches sunEndPosX when the camera reaches the floor's right
// end. The sun's own rise and set move a child of this node, so the two never fight.
class SunTfMove : public eng::Component {
  ENG_COMPONENT(SunTfMove, eng::Component)

 public:
  float sunEndPosX = 0;                            // world x of the sun with the camera at the right end
  std::vector<eng::Ref<eng::Node>> sunPathPoints;  // the curve, by increasing x
  float moveSpeed = 0;                             // sun x per camera x
  SceneNameType nameType = SceneNameType::Nothing;
  glm::vec3 camStartPos_World{0};
  glm::vec3 sunStartPos_World{0};
  bool isInit = false;

  static void describe(eng::FieldTable<SunTfMove>& t);

  // The curve's height at the sun's x; the sun's own height where the curve does not reach.
  float GetYPosInLine() const;

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  void Init();
};

}  // namespace game
