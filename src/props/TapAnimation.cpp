/*
 * Switches an armature between an idle loop and a one-shot tap animation, with canClick as the
 * lock between them. PlayTap clears canClick and starts "dj"; the completion listener set up in
 * onStart restarts "hd" and sets canClick again. Subclasses alter just the way "dj" starts,
 * through FadesIn.
 */
#include "props/TapAnimation.h"

#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(TapAnimation)
ENG_REGISTER_COMPONENT(Floor_HanXiuCao)
ENG_REGISTER_COMPONENT(Floor_HuaKuang)

void TapAnimation::describe(eng::FieldTable<TapAnimation>& t) {
  t.field("UAC", &TapAnimation::UAC).method("PlayTap", &TapAnimation::PlayTap);
}

void TapAnimation::onStart() {
  MyCollButton::onStart();
  if (!UAC.live()) UAC = node().getComponentInChildren<eng::Armature>();
  eng::Armature* anim = UAC.live();
  if (!anim) {
    runtime().log().warning(node().name() + " has no animation to play");
    return;
  }
  anim->onComplete.add(*this, [this](const std::string& name) {
    // Completions of other animations must not unlock the button or restart the loop.
    if (name != "dj") return;
    if (eng::Armature* a = UAC.live()) a->play("hd", 0);
    canClick = true;
  });
  OnMouseClick.add(*this, [this] { PlayTap(); });
}

void TapAnimation::PlayTap() {
  eng::Armature* anim = UAC.live();
  if (!anim) return;
  canClick = false;
  if (FadesIn())
    anim->fadeIn("dj", kFadeSeconds, 1);
  else
    anim->play("dj", 1);
}

}  // namespace game
