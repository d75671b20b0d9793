#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "scenes/BackScene.h"

namespace eng {
class Button;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The on-screen way back: a tap clicks, plays the back sound and goes out of the current scene, to
// `backSceneName` or, with Nothing, to the scene it was entered from. Works as a pointer click on its
// node and with a UI Button on the same node. A panel over the scene (the furniture catalog) may make
// it unusable; it is usable again as soon as a loading screen starts. MyUI shows and hides it.
class Back_Btn : public BackScene, public eng::PointerClickHandler {
  ENG_COMPONENT(Back_Btn, BackScene)

 public:
  eng::Ref<eng::Button> backBtn;  // the button on the same node, or none

  void onPointerClick(eng::PointerEventData& data) override;
  // What a tap does; also bindable from scene data.
  void Click();
  // Plays the back sound, then leaves.
  void GoBack() override;
  // Whether taps work (the button's interactable flag when there is a button).
  void SetUsable(bool usable);
  bool Usable() const { return usable_; }

  static void describe(eng::FieldTable<Back_Btn>& t);

 protected:
  void onCreate() override;

 private:
  bool usable_ = true;
};

}  // namespace game
