#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A balloon, a kite or a star that bobs up and down for ever, each by its own height (1 to 2 units,
// drawn once) over 1.5 s per unit. Paused while hidden.
class SR_FLoatThing : public eng::Component {
  ENG_COMPONENT(SR_FLoatThing, eng::Component)

 public:
  eng::TweenHandle tween;

  static void describe(eng::FieldTable<SR_FLoatThing>& t);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool initialised_ = false;
};

}  // namespace game
