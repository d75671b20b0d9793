#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The arcade cabinet's star catcher: tap a star on its screen and it flies into the jar; there a puff of
// sparkles rises to the score icon, the score counts one more, and a while later the star twinkles back
// somewhere else on the screen.
class StarCatcher : public eng::Component {
  ENG_COMPONENT(StarCatcher, eng::Component)

 public:
  static constexpr int kMaxTries = 30;        // draws for a free spot to come back at
  static constexpr float kClearance = 0.36f;  // from the other stars: a star's width and a little

  std::vector<eng::Ref<eng::Node>> stars;  // each with a SpriteButton and a Move_Star
  eng::Ref<eng::Node> jar;
  eng::Ref<eng::Node> scoreIcon;
  eng::Ref<eng::Node> sparkles;                  // a ParMove's particles, shown for each catch
  eng::Ref<eng::Node> lRangePoint, rRangePoint;  // where stars come back (local to the game)
  float starSpeed = 2.5f;  // world units per second: a short flight the child can follow
  float backSeconds = 1.5f;
  int score = 0;

  static void describe(eng::FieldTable<StarCatcher>& t);

  void Catch(eng::Node& star);

 protected:
  void onStart() override;

 private:
  void Caught(eng::Node& star);
  eng::Routine BackLater(eng::Ref<eng::Node> star);
};

}  // namespace game
