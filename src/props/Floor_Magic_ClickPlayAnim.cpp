/*
 * Replays a sound and a one-off animation on each press, then passes the press on to `Toys_F`. The
 * follow-up loop is not started by the press but by the armature's completion event, which
 * `onStart` subscribes to. With no armature, the sound and the pick-up still work.
 */
#include "props/Floor_Magic_ClickPlayAnim.h"

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/anim/Armature.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(Floor_Magic_ClickPlayAnim)

void Floor_Magic_ClickPlayAnim::describe(eng::FieldTable<Floor_Magic_ClickPlayAnim>& t) {
  t.field("soundType", &Floor_Magic_ClickPlayAnim::soundType)
      .field("sourceItem", &Floor_Magic_ClickPlayAnim::sourceItem)
      .field("UAC", &Floor_Magic_ClickPlayAnim::UAC);
}

void Floor_Magic_ClickPlayAnim::onStart() {
  Toys_F::onStart();
  if (!UAC.get()) UAC = node().getComponentInChildren<eng::Armature>(true);
  eng::Armature* anim = UAC.get();
  if (!anim) {
    runtime().log().warning(node().name() + " has no animation to play");
    return;
  }
  anim->onComplete.add(*this, [this](const std::string& name) {
    // Other animations end here too; only the end of the trick may lead into "mo".
    if (name != "dj1") return;
    if (eng::Armature* a = UAC.get()) a->play("mo", 0);
  });
}

void Floor_Magic_ClickPlayAnim::MouseDown() {
  AudioManager& audio = AudioManager::Instance(runtime());
  // The channel may have been handed to another sound meanwhile: stop it only while it still plays ours.
  if (AudioSourceItem* s = sourceItem.live(); s && s->audioname == eng::enumName(soundType))
    audio.StopSound(s);
  // Cleared even if nothing new is played, so a toy with no sound keeps no old item.
  sourceItem.reset();
  if (soundType != SoundType::none) sourceItem = audio.PlaySound(soundType, false);
  if (eng::Armature* anim = UAC.get()) anim->play("dj1", 1);
  Toys_F::MouseDown();
}

}  // namespace game
