#pragma once
#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"
#include "foundation/SceneNameType.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class Back_Btn;

// The panel over every scene: it holds the back button, shows it in the scenes that have a way back
// and hides it in the others (MyGlobal.hideBackBtnScenes, the building), and lets the first-run guide
// hide and show it.
class MyUI : public MonoSingleton<MyUI> {
  ENG_COMPONENT(MyUI, MonoSingleton<MyUI>)

 public:
  eng::Ref<Back_Btn> backBtn;  // the Back_Btn named "Back_Btn" below the panel

  void ShowHideBackBtn(bool isShow);

  static void describe(eng::FieldTable<MyUI>& t);

 protected:
  void onCreate() override;

 private:
  void Arrived(SceneNameType scene);
};

}  // namespace game
