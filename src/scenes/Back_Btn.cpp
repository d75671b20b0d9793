#include "scenes/Back_Btn.h"

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(Back_Btn)

void Back_Btn::describe(eng::FieldTable<Back_Btn>& t) {
  t.field("backSceneName", &Back_Btn::backSceneName).method("Click", &Back_Btn::Click);
}

void Back_Btn::onCreate() {
  if (eng::Button* button = node().getComponent<eng::Button>())
    button->onClick.add(*this, [this] { Click(); });
}

void Back_Btn::onPointerClick(eng::PointerEventData&) {
  // A UI button on the node reports the same click through its onClick.
  if (!node().getComponent<eng::Button>()) Click();
}

void Back_Btn::Click() {
  DontDestory& keeper = DontDestory::Instance(runtime());
  if (keeper.IsSwitching()) return;
  AudioManager::Instance(runtime()).PlaySound(SoundType::BackBtn);
  keeper.LoadSceneFakeAsync(backSceneName, false);
}

}  // namespace game
