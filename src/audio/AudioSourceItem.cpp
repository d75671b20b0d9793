/*
 * Drives one effect channel, whose state is audioname: set means busy, empty means free. Each
 * start or stop first ends the pending routines and then launches at most one new one, for a
 * delayed start, for the wait until the sound ends, or for the pause after a stop. A routine
 * clears its own handle before it goes on, because what it calls next may run StopRoutines and
 * would otherwise stop the very routine that is running.
 */
#include "audio/AudioSourceItem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/resource/ResourceCodec.h"
#include "engine/routine/RoutineHandleCodec.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(AudioSourceItem)

void AudioSourceItem::describe(eng::FieldTable<AudioSourceItem>& t) {
  t.field("audioSource", &AudioSourceItem::audioSource)
      .field("OnComplete", &AudioSourceItem::OnComplete)
      .field("startSoundCoro", &AudioSourceItem::startSoundCoro)
      .field("stopSoundsCoro", &AudioSourceItem::stopSoundsCoro)
      .field("audioname", &AudioSourceItem::audioname)
      .method("StopImmediately", &AudioSourceItem::StopImmediately);
}

// Looks for a source already on the node before adding one, then remembers it for later calls.
eng::AudioSource& AudioSourceItem::source() {
  if (eng::AudioSource* s = audioSource.get()) return *s;
  eng::AudioSource* s = node().getComponent<eng::AudioSource>();
  if (!s) s = &node().addComponent<eng::AudioSource>();
  audioSource = s;
  return *s;
}

void AudioSourceItem::StopRoutines() {
  for (eng::RoutineHandle* h : {&startSoundCoro, &stopSoundsCoro, &freeCoro_}) {
    if (*h) stopRoutine(*h);
    *h = {};
  }
}

void AudioSourceItem::PlaySound(std::shared_ptr<const eng::AudioClip> clip, float volume, float delay,
                                bool autoKill, bool loop) {
  StopRoutines();
  // Busy from now on, although the sound starts later.
  source().setClip(clip);
  audioname = clip ? clip->name : std::string();
  startSoundCoro = startRoutine(StartAfter(std::move(clip), volume, delay, autoKill, loop));
}

// The clip is taken by value so that the routine itself keeps it alive through the wait.
eng::Routine AudioSourceItem::StartAfter(std::shared_ptr<const eng::AudioClip> clip, float volume,
                                         float delay, bool autoKill, bool loop) {
  co_await eng::WaitSeconds{delay};
  startSoundCoro = {};
  PlaySound(std::move(clip), volume, autoKill, loop);
}

void AudioSourceItem::PlaySound(std::shared_ptr<const eng::AudioClip> clip, float volume, bool autoKill,
                                bool loop) {
  StopRoutines();
  eng::AudioSource& s = source();
  s.setClip(clip);
  audioname = clip ? clip->name : std::string();
  s.setVolume(volume);
  s.setLoop(loop);
  s.play();
  // Frame counts do not match -1, so StartedThisFrame denies a loop even in its first frame.
  startedFrame_ = loop ? -1 : runtime().time().frameCount;
  if (autoKill) stopSoundsCoro = startRoutine(WaitForEnd());
}

bool AudioSourceItem::StartedThisFrame() const {
  return !IsFree() && startedFrame_ == runtime().time().frameCount;
}

eng::Routine AudioSourceItem::WaitForEnd() {
  co_await eng::WaitWhile{[this] { return source().isPlaying(); }};
  stopSoundsCoro = {};
  // The channel is still busy while the listeners run, so a sound they request from the manager
  // goes to another channel. Freeing comes last for that reason.
  OnComplete.invoke();
  OnComplete.clear();
  source().setClip(nullptr);
  MarkFree();
}

void AudioSourceItem::StopImmediately() {
  // Must come before the clip is taken away: WaitForEnd would otherwise see the silence as a
  // natural end and raise OnComplete.
  StopRoutines();
  source().setClip(nullptr);  // a new clip (none) stops the sound
  OnComplete.clear();
  freeCoro_ = startRoutine(FreeAfterStop());
  if (!freeCoro_) MarkFree();  // an inactive channel cannot wait: free it now
}

eng::Routine AudioSourceItem::FreeAfterStop() {
  // Stopped at 10.0 s, the channel is free at 11.0 s, unless a new PlaySound or stop on it cancels
  // this wait first.
  co_await eng::WaitSeconds{kFreeAfterStopSeconds};
  freeCoro_ = {};
  MarkFree();
}

}  // namespace game
