/*
 * Shows or hides the back button on each arrival: the handler added in onCreate looks the scene up
 * in MyGlobal's hideBackBtnScenes and passes the answer to ShowHideBackBtn, which is also
 * registered by name.
 */
#include "scenes/MyUI.h"

#include <algorithm>

#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "foundation/MyEvent.h"
#include "scenes/Back_Btn.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(MyUI)

void MyUI::describe(eng::FieldTable<MyUI>& t) {
  t.field("backBtn", &MyUI::backBtn).method("ShowHideBackBtn", &MyUI::ShowHideBackBtn);
}

void MyUI::onCreate() {
  MyEvent::Instance(runtime()).LoadSceneDone.add(*this, [this](SceneNameType scene) { Arrived(scene); });
}

void MyUI::Arrived(SceneNameType scene) {
  const std::vector<SceneNameType>& hidden = MyGlobal::Instance(runtime()).hideBackBtnScenes;
  ShowHideBackBtn(std::find(hidden.begin(), hidden.end(), scene) == hidden.end());
}

void MyUI::ShowHideBackBtn(bool isShow) {
  // Looked up at first use: the panel's children are made after its components.
  if (!backBtn.live())
    if (eng::Node* found = node().findDeep("Back_Btn")) backBtn = found->getComponent<Back_Btn>();
  // While no button is found the call has no effect, and the next one searches again.
  if (Back_Btn* back = backBtn.live()) back->node().setActive(isShow);
}

}  // namespace game
