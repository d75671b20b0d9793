#include "scenes/Back_Btn.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/MyEvent.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(Back_Btn)

void Back_Btn::describe(eng::FieldTable<Back_Btn>& t) {
  t.field("backSceneName", &Back_Btn::backSceneName).method("Click", &Back_Btn::Click);
}

void Back_Btn::onCreate() {
  if (eng::Button* button = node().getComponent<eng::Button>())
    button->onClick.add(*this, [this] { Click(); });
  // Shown in every scene but those listed as having no way back (the building).
  MyEvent::Instance(runtime()).LoadSceneDone.add(*this, [this](SceneNameType scene) { ShowFor(scene); });
}

void Back_Btn::ShowFor(SceneNameType scene) {
  const std::vector<SceneNameType>& hidden = MyGlobal::Instance(runtime()).hideBackBtnScenes;
  node().setActive(std::find(hidden.begin(), hidden.end(), scene) == hidden.end());
}

void Back_Btn::onPointerClick(eng::PointerEventData&) {
  // A UI button on the node reports the same click through its onClick.
  if (!node().getComponent<eng::Button>()) Click();
}

void Back_Btn::Click() {
  DontDestory& keeper = DontDestory::Instance(runtime());
  if (keeper.IsSwitching()) return;
  keeper.PlayClickSound();
  AudioManager::Instance(runtime()).PlaySound(SoundType::BackBtn);
  keeper.LoadSceneFakeAsync(backSceneName, false);
}

}  // namespace game
