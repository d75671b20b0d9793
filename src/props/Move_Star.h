#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A caught star flying to its jar: each frame it moves towards `target_Tf` by at most `speed` world
// units per second; once it is nearer than `finishedDis` it says so (`onMoveFinished`, once) and stops.
class Move_Star : public eng::Component {
  ENG_COMPONENT(Move_Star, eng::Component)

 public:
  float speed = 20;
  eng::Ref<eng::Node> target_Tf;
  float finishedDis = 0.1f;
  eng::Event<> onMoveFinished;
  bool canMove = true;

  static void describe(eng::FieldTable<Move_Star>& t);

 protected:
  void onUpdate() override;
};

}  // namespace game
