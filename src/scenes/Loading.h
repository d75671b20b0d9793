#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Times the in-game loading screen, on the "Loading" root of "Main": when the root is shown, every
// sound stops; half a second before the end the next scene is put in place and announced; at the end
// the touch blocker goes, the screen closes and the root hides again.
class Loading : public eng::Component {
  ENG_COMPONENT(Loading, eng::Component)

 public:
  float delayTime = 3;  // seconds the screen stays up

  static void describe(eng::FieldTable<Loading>& t);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  eng::Routine ExchangeScene(float delay);
  eng::Routine CloseScreen(float delay);
};

}  // namespace game
