#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/SceneNameType.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The way back: a tap goes out of the current scene, to `backSceneName` or, with Nothing, to the scene
// it was entered from. Works as a pointer click on its node and with a UI Button on the same node.
class Back_Btn : public eng::Component, public eng::PointerClickHandler {
  ENG_COMPONENT(Back_Btn, eng::Component)

 public:
  SceneNameType backSceneName = SceneNameType::Nothing;

  void onPointerClick(eng::PointerEventData& data) override;
  // What a tap does; also bindable from scene data.
  void Click();
  // Shows the control in `scene` unless the scene is one without a way back.
  void ShowFor(SceneNameType scene);

  static void describe(eng::FieldTable<Back_Btn>& t);

 protected:
  void onCreate() override;
};

}  // namespace game
