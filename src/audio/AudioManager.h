#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSourceItem.h"
#include "audio/SoundType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"

namespace eng {
class AudioSource;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Every sound of the game goes through here. The clips are loaded once, at creation, from "Sounds" and
// from the device language's folder ("Sounds_zh" or "Sounds_en"); a clip is found by the SoundType
// named like it. One music channel fades between pieces in half a second; sound effects take the first
// free channel, and a new one is made when all are busy.
class AudioManager : public MonoSingleton<AudioManager> {
  ENG_COMPONENT(AudioManager, MonoSingleton<AudioManager>)

 public:
  static constexpr float kMusicFadeSeconds = 0.5f;

  eng::Ref<eng::AudioSource> musicAudioSource;         // the music channel, on the manager's node
  std::vector<eng::Ref<AudioSourceItem>> SourceItems;  // every effect channel, in creation order
  float musicVolume = 1;                               // what music fades in to
  float soundVolume = 1;                               // the effect channels' volume
  std::map<SoundType, std::shared_ptr<const eng::AudioClip>> myAudioClip;  // every loaded clip
  eng::Ref<AudioSourceItem> mechineBgSourceItem;  // the hum shared by every MechineBgSound
  eng::Ref<AudioSourceItem> fireSourceItem;       // the crackle shared by every lit fire

  // Plays an effect once (or looping). Without a clip for `id` (`none` has none) nothing plays, a
  // warning names the value, and the result is null: callers keeping the channel must accept null.
  AudioSourceItem* PlaySound(SoundType id, bool loop = false);
  // Plays a clip that is not one of the game's SoundTypes.
  AudioSourceItem* PlaySound(const eng::AudioClip& clip, bool autoKill, bool loop);
  // Stops the channel (nothing for null); returns null so that callers can clear their field with it.
  AudioSourceItem* StopSound(AudioSourceItem* sourceItem);
  // Stops every busy channel, last to first.
  void StopAllSound();
  // The same, but the sound of the control just pressed plays out over the loading screen, which
  // silences everything else: sounds that began in this frame, and the control sound kept by
  // KeepOverSwitch while it still plays (a door's click comes at the press, its switch at the release).
  void StopAllSoundButJustPressed();
  // Marks the sound a control plays when pressed; it replaces the one marked before.
  void KeepOverSwitch(AudioSourceItem* sourceItem);
  // Fades the music out and the new piece in; `none` (or any value without a clip) fades the music out
  // and leaves the channel empty. It always fades, even to the piece already playing.
  void PlayMusic(SoundType id, bool loop = true);
  // The name of the music channel's clip, or "" without one.
  std::string GetNowMusicClipName() const;
  void ChangeSoundVolume(float volume);
  void ChangeMusicVolume(float volume);
  // Marks the channel free.
  void UsedToUnused(AudioSourceItem* sourceItem);

  // The first free channel, or a new one; not yet busy.
  AudioSourceItem& UnusedToUsed();
  // The clip of a value, or null.
  std::shared_ptr<const eng::AudioClip> ClipOf(SoundType id) const;

  static void describe(eng::FieldTable<AudioManager>& t);

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  eng::AudioSource& music();
  bool IsKeptOverSwitch(const AudioSourceItem& item) const;
  void LoadClips(const std::string& folder);

  eng::Ref<AudioSourceItem> controlSound_;  // the sound of the control pressed last
  int64_t controlSoundFrame_ = -1;          // the frame it began in (a reused channel begins later)
};

}  // namespace game
