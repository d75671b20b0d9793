/*
 * Loads the sound clips into a map keyed by SoundType and plays them over one music source and a
 * growing pool of effect channels. An effect goes from its clip through UnusedToUsed to the
 * channel's own PlaySound, and from then on the channel tracks when it is free again. Music goes
 * through PlayMusic, where two tweens in a row fade the old piece out and the new one in. The two
 * volumes are shared state: running fades read musicVolume at each step, while effects take
 * soundVolume when they start.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <memory>

#include "audio/SoundSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/io/Preferences.h"
#include "engine/reflect/Register.h"
#include "engine/resource/ResourceCodec.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(AudioManager)

void AudioManager::describe(eng::FieldTable<AudioManager>& t) {
  t.field("musicAudioSource", &AudioManager::musicAudioSource)
      .field("SourceItems", &AudioManager::SourceItems)
      .field("musicVolume", &AudioManager::musicVolume)
      .field("soundVolume", &AudioManager::soundVolume)
      .field("myAudioClip", &AudioManager::myAudioClip)
      .field("mechineBgSourceItem", &AudioManager::mechineBgSourceItem)
      .field("fireSourceItem", &AudioManager::fireSourceItem)
      .method("StopAllSound", &AudioManager::StopAllSound)
      .method("StopAllSoundButJustPressed", &AudioManager::StopAllSoundButJustPressed)
      .method("ChangeSoundVolume", &AudioManager::ChangeSoundVolume)
      .method("ChangeMusicVolume", &AudioManager::ChangeMusicVolume);
}

void AudioManager::onCreate() {
  LoadClips("Sounds");
  // Loaded second, so a clip in the language folder replaces the one from "Sounds" with the same
  // SoundType.
  LoadClips(DontDestory::Instance(runtime()).Iszh() ? "Sounds_zh" : "Sounds_en");
  runtime().log().debug("ClipsLength:" + std::to_string(myAudioClip.size()));
  // A game switched off by a parent stays silent from its first sound on.
  if (!SoundSetting::IsOn(runtime().prefs())) musicVolume = soundVolume = 0;
  // Creates the music source now, after the setting has been read: music() copies musicVolume into
  // a source just when it adds one.
  music();
}

void AudioManager::onStart() { runtime().markPersistent(node()); }

void AudioManager::LoadClips(const std::string& folder) {
  for (auto& clip : runtime().audio().loadClips(folder)) {
    std::optional<SoundType> type = SoundTypeFromName(clip->name);
    if (!type) {
      runtime().log().debug("the sound clip \"" + clip->path + "\" is no SoundType and is left out");
      continue;
    }
    myAudioClip[*type] = clip;
  }
}

eng::AudioSource& AudioManager::music() {
  if (eng::AudioSource* s = musicAudioSource.get()) return *s;
  auto& s = node().addComponent<eng::AudioSource>();
  s.setIsMusic(true);
  s.setVolume(musicVolume);
  musicAudioSource = &s;
  return s;
}

std::shared_ptr<const eng::AudioClip> AudioManager::ClipOf(SoundType id) const {
  auto it = myAudioClip.find(id);
  return it == myAudioClip.end() ? nullptr : it->second;
}

// The channel handed out still counts as free, so the caller must start a sound on it at once;
// otherwise the next call returns the same one. References to destroyed channels are passed over,
// not removed.
AudioSourceItem& AudioManager::UnusedToUsed() {
  for (auto& ref : SourceItems)
    if (AudioSourceItem* item = ref.live(); item && item->IsFree()) return *item;
  eng::Node& channel = node().addChild("MyAudioSource");
  auto& item = channel.addComponent<AudioSourceItem>();
  SourceItems.push_back(&item);
  return item;
}

AudioSourceItem* AudioManager::PlaySound(SoundType id, bool loop) {
  auto clip = ClipOf(id);
  if (!clip) {
    runtime().log().debug(std::string(SoundTypeName(id)) + "声音不存在");
    return nullptr;
  }
  AudioSourceItem& item = UnusedToUsed();
  // autoKill is the reverse of loop: a one-shot frees its channel at its end, while a loop holds
  // its channel until someone stops it.
  item.PlaySound(std::move(clip), soundVolume, !loop, loop);
  return &item;
}

AudioSourceItem* AudioManager::PlaySound(const eng::AudioClip& clip, bool autoKill, bool loop) {
  // The shared clip of that path when the audio system knows it, else a copy.
  std::shared_ptr<const eng::AudioClip> shared = runtime().audio().loadClip(clip.path);
  // The path alone is not enough: a known clip with a different file is another sound. The copy
  // gives the channel a clip that does not depend on the caller's reference living on.
  if (!shared || shared->file != clip.file) shared = std::make_shared<eng::AudioClip>(clip);
  AudioSourceItem& item = UnusedToUsed();
  item.PlaySound(std::move(shared), soundVolume, autoKill, loop);
  return &item;
}

AudioSourceItem* AudioManager::StopSound(AudioSourceItem* sourceItem) {
  if (sourceItem) sourceItem->StopImmediately();
  return nullptr;
}

// A channel stopped less than a second ago is not free yet, so it is stopped again here and its
// second starts anew.
void AudioManager::StopAllSound() {
  for (auto it = SourceItems.rbegin(); it != SourceItems.rend(); ++it)
    if (AudioSourceItem* item = it->live(); item && !item->IsFree()) item->StopImmediately();
}

void AudioManager::StopAllSoundButJustPressed() {
  for (auto it = SourceItems.rbegin(); it != SourceItems.rend(); ++it)
    if (AudioSourceItem* item = it->live();
        item && !item->IsFree() && !item->StartedThisFrame() && !IsKeptOverSwitch(*item))
      item->StopImmediately();
}

void AudioManager::KeepOverSwitch(AudioSourceItem* sourceItem) {
  controlSound_ = sourceItem;
  controlSoundFrame_ = sourceItem ? sourceItem->StartedFrame() : -1;
}

// Channels are reused, so the frame must match as well as the channel: if the kept sound began in
// frame 120 and the channel now plays one from frame 300, that one is not kept. A kept frame of -1
// matches nothing.
bool AudioManager::IsKeptOverSwitch(const AudioSourceItem& item) const {
  return controlSound_.get() == &item && controlSoundFrame_ >= 0 && item.StartedFrame() == controlSoundFrame_;
}

void AudioManager::PlayMusic(SoundType id, bool loop) {
  eng::AudioSource& source = music();
  auto clip = ClipOf(id);
  if (!clip) runtime().log().debug(std::string(SoundTypeName(id)) + "声音不存在");
  // The fades outlast this call, so their callbacks hold a reference and check it at each step in
  // case the source is gone by then.
  eng::Ref<eng::AudioSource> ref(&source);
  // The fades follow musicVolume as it is in each frame, not as it was when they began: music switched
  // off halfway through a fade stays off.
  auto setVolume = [this, ref](float v) {
    // With musicVolume set to 0 while the fade stands at 0.5, min gives 0. Raising musicVolume
    // during the fade does not make the old piece louder.
    if (eng::AudioSource* s = ref.get()) s->setVolume(std::min(v, musicVolume));
  };
  auto getVolume = [ref] { return ref ? ref->volume() : 0.0f; };
  // Each call fades on its own: a second call during a fade lets the first run to its end.
  runtime()
      .tweens()
      .tweenTo<float>(getVolume, setVolume, 0.0f, kMusicFadeSeconds)
      .setTarget(source)
      .onComplete([this, ref, clip, loop] {
        eng::AudioSource* s = ref.get();
        if (!s) return;
        if (!clip) {
          s->setClip(nullptr);
          // The fade left the volume at 0; this puts the empty channel back to its normal level.
          s->setVolume(musicVolume);
          return;
        }
        s->setClip(clip);
        runtime().audio().preload(*clip);
        s->setLoop(loop);
        s->play();
        // Both tween callbacks need the level after this one has returned, hence the shared
        // pointer. Fading a share instead of a volume lets musicVolume change midway: level 0.5 at
        // musicVolume 0.8 gives 0.4, and 0 once it drops to 0.
        auto level = std::make_shared<float>(0.0f);  // 0..1 of musicVolume
        runtime()
            .tweens()
            .tweenTo<float>([level] { return *level; },
                            [this, ref, level](float v) {
                              *level = v;
                              if (eng::AudioSource* m = ref.get()) m->setVolume(v * musicVolume);
                            },
                            1.0f, kMusicFadeSeconds)
            .setTarget(*s);
      });
}

// While PlayMusic fades out this is still the old piece, since the clip is swapped when that fade
// completes.
std::string AudioManager::GetNowMusicClipName() const {
  eng::AudioSource* s = musicAudioSource.get();
  if (!s) return "";
  auto clip = s->clip();
  return clip ? clip->name : "";
}

// Reaches free channels too, which does no harm to later sounds: each start sets the volume again.
void AudioManager::ChangeSoundVolume(float volume) {
  soundVolume = volume;
  for (auto& ref : SourceItems)
    if (AudioSourceItem* item = ref.live()) item->source().setVolume(volume);
}

// Takes effect at once. A fade in progress overwrites the value at its next step, but with one
// capped or scaled by the new musicVolume.
void AudioManager::ChangeMusicVolume(float volume) {
  musicVolume = volume;
  music().setVolume(volume);
}

// Clears just the name that marks the channel busy; it neither silences the source nor stops the
// channel's routines.
void AudioManager::UsedToUnused(AudioSourceItem* sourceItem) {
  if (sourceItem) sourceItem->MarkFree();
}

}  // namespace game
