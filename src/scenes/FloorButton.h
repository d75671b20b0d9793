#pragma once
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
class FloorButton : public eng::Component, public eng::PointerClickHandler {
  ENG_COMPONENT(FloorButton, eng::Component)

 public:
  SceneNameType sceneType = SceneNameType::Nothing;

  void onPointerClick(eng::PointerEventData& data) override;
  // What a tap does; also bindable from scene data.
  void Click();

  static void describe(eng::FieldTable<FloorButton>& t);
};

}  // namespace game
