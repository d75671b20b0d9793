/*
 * Leads a tap, from either the UI button or the node's own pointer click, through Click to GoBack
 * and on to the base class's scene switch. Both steps refuse while the keeper is switching, and
 * Click also while usable_ is false.
 */
#include "scenes/Back_Btn.h"

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/MyEvent.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(Back_Btn)

void Back_Btn::describe(eng::FieldTable<Back_Btn>& t) {
  t.field("backBtn", &Back_Btn::backBtn)
      .method("Click", &Back_Btn::Click)
      .method("SetUsable", &Back_Btn::SetUsable);
}

void Back_Btn::onCreate() {
  backBtn = node().getComponent<eng::Button>();
  if (eng::Button* button = backBtn.live()) button->onClick.add(*this, [this] { Click(); });
  // Whatever made it unusable belongs to the scene being left.
  MyEvent::Instance(runtime()).startLoadingScene.add(*this, [this] { SetUsable(true); });
}

void Back_Btn::SetUsable(bool usable) {
  usable_ = usable;
  if (eng::Button* button = backBtn.live()) button->interactable = usable;
}

void Back_Btn::onPointerClick(eng::PointerEventData&) {
  // A UI button on the node reports the same click through its onClick.
  if (!backBtn.live()) Click();
}

void Back_Btn::Click() {
  DontDestory& keeper = DontDestory::Instance(runtime());
  // Tested before the click sound, so a refused tap stays silent.
  if (!usable_ || keeper.IsSwitching()) return;
  keeper.PlayClickSound();
  GoBack();
}

void Back_Btn::GoBack() {
  // GoBack can also be called without Click; this keeps the back sound from playing for a switch
  // the base class would drop.
  if (DontDestory::Instance(runtime()).IsSwitching()) return;
  AudioManager::Instance(runtime()).PlaySound(SoundType::BackBtn);
  BackScene::GoBack();
}

}  // namespace game
