#pragma once
#include <glm/vec3.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "foundation/SceneNameType.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A background layer (hills, clouds, waves) that slides against the camera as the floor pans:
// moveSpeed units for each unit the camera moves, scaled to the screen's shape against 16:9. The layer's
// place depends only on where the camera is, so it is the same after any number of visits.
class MoveBg : public eng::Component {
  ENG_COMPONENT(MoveBg, eng::Component)

 public:
  static constexpr float kReferenceAspect = 16.f / 9.f;

  float moveSpeed = 0.2f;
  bool justX = true;  // only x slides; y stays
  SceneNameType nameType = SceneNameType::Nothing;
  glm::vec3 camStartPos_World{0};
  glm::vec3 startPos_World{0};
  bool isInit = false;

  static void describe(eng::FieldTable<MoveBg>& t);

  // Where the layer stands for a camera at this world position.
  glm::vec3 PositionFor(glm::vec3 camera) const;

 protected:
  void onStart() override;
  void onEnable() override;

 private:
  void Follow();
  eng::Routine FollowAfterFrames();

  bool hasStart_ = false;  // the start positions were taken (on the first visit)
};

}  // namespace game
