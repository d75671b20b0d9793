/*
 * Keeps one looping hum going for machines of the same SoundType, through the channel reference
 * stored in the AudioManager. Enabling starts the hum unless that channel already carries its
 * name; disabling searches the nodes for another active machine of the kind and stops the hum if
 * there is none.
 */
#include "audio/MechineBgSound.h"

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(MechineBgSound)

void MechineBgSound::describe(eng::FieldTable<MechineBgSound>& t) {
  t.field("soundType", &MechineBgSound::soundType);
}

AudioSourceItem* MechineBgSound::sourceItem(eng::Runtime& rt) {
  return AudioManager::Instance(rt).mechineBgSourceItem.live();
}

void MechineBgSound::onEnable() {
  AudioManager& audio = AudioManager::Instance(runtime());
  AudioSourceItem* playing = audio.mechineBgSourceItem.live();
  if (playing && playing->audioname == SoundTypeName(soundType)) return;  // that hum is on already
  // Without a clip this stores null, so the next machine enabled tries again.
  audio.mechineBgSourceItem = audio.PlaySound(soundType, true);
}

void MechineBgSound::onDisable() {
  bool anotherHums = false;
  runtime().forEachNode([&](eng::Node& n) {
    // The walk goes on after a match; the flag merely makes the remaining visits cheap.
    if (anotherHums || !n.activeInHierarchy() || n.isDestroyed()) return;
    for (MechineBgSound* other : n.getComponents<MechineBgSound>())
      if (other != this && other->isActiveAndEnabled() && other->soundType == soundType) anotherHums = true;
  });
  if (anotherHums) return;
  // No manager registered means no hum was started; a game closing down must not make a new one.
  auto* audio = AudioManager::Existing(runtime());
  if (!audio) return;
  audio->StopSound(audio->mechineBgSourceItem.live());
  // Needed because a stopped channel keeps its name for another second: a machine enabled within
  // it would take the hum as playing and stay silent.
  audio->mechineBgSourceItem.reset();
}

}  // namespace game
