#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// One sound-effect channel of the AudioManager, on a child node "MyAudioSource" of the manager. It is
// free while `audioname` is empty or "none" and busy from the moment a clip is given to it until its
// self-ending sound has finished, or one second after it was stopped.
class AudioSourceItem : public eng::Component {
  ENG_COMPONENT(AudioSourceItem, eng::Component)

 public:
  static constexpr float kFreeAfterStopSeconds = 1;

  eng::Ref<eng::AudioSource> audioSource;  // added on first use when missing
  eng::Event<> OnComplete;                 // a self-ending sound has finished
  eng::RoutineHandle startSoundCoro;       // starts a delayed sound
  eng::RoutineHandle stopSoundsCoro;       // waits for the end of a self-ending sound
  std::string audioname;                   // the clip the channel is busy with

  // Plays the clip after `delay` seconds of game time; the channel counts as busy at once.
  void PlaySound(std::shared_ptr<const eng::AudioClip> clip, float volume, float delay, bool autoKill,
                 bool loop);
  // Plays the clip now. With autoKill, OnComplete is raised (and its listeners dropped) when the sound
  // has ended, and the channel becomes free.
  void PlaySound(std::shared_ptr<const eng::AudioClip> clip, float volume, bool autoKill, bool loop);
  // Silences the channel without raising OnComplete (its listeners are dropped); the channel becomes
  // free one second later, so a sound that was cut off is not replaced at once by another.
  void StopImmediately();

  // A sound that ends by itself began on this channel in the current frame (not a delayed start).
  bool StartedThisFrame() const;

  // Free for a new sound.
  bool IsFree() const { return audioname.empty() || audioname == "none"; }
  // Marks the channel free.
  void MarkFree() { audioname.clear(); }
  // The channel's audio source, added when missing.
  eng::AudioSource& source();

  static void describe(eng::FieldTable<AudioSourceItem>& t);

 private:
  eng::Routine StartAfter(std::shared_ptr<const eng::AudioClip> clip, float volume, float delay,
                          bool autoKill, bool loop);
  eng::Routine WaitForEnd();
  eng::Routine FreeAfterStop();
  void StopRoutines();

  eng::RoutineHandle freeCoro_;  // marks the channel free a second after a stop
  int64_t startedFrame_ = -1;    // the frame a self-ending sound began in; -1 for loops
};

}  // namespace game
