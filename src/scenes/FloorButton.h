#pragma once
#include "audio/SoundType.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/SceneNameType.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A floor of the building the child taps to go in: clicks and switches to its scene, remembering the
// building to come back to. Sits on a node with a collider.
//
// A floor that cannot be entered (its file could not be read) shows it: the button and everything drawn
// below it are greyed, and a tap only gives a soft shut sound.
class FloorButton : public eng::Component, public eng::PointerClickHandler {
  ENG_COMPONENT(FloorButton, eng::Component)

 public:
  static constexpr float kLockedShade = 0.45f;  // how much of its colour a locked floor keeps
  static constexpr SoundType kLockedSound = SoundType::closeChouTi;

  SceneNameType sceneType = SceneNameType::Nothing;
  bool locked = false;   // the floor cannot be entered
  bool canClick = true;  // false: taps are ignored (the first-run guide locks the floors it does not lead to)

  void onPointerClick(eng::PointerEventData& data) override;
  // What a tap does; also bindable from scene data.
  void Click();

  static void describe(eng::FieldTable<FloorButton>& t);

 protected:
  void onStart() override;
};

}  // namespace game
