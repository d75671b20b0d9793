/*
 * Drives at most one sound per component through the runtime's AudioSystem and remembers it by the
 * id in voice_, where 0 means there is no sound to control. Starting, changing the clip and
 * disabling all go through stop(), which clears that id, so a source never holds two sounds. The
 * id stays set when a sound ends by itself, so the state queries ask the AudioSystem rather than
 * rely on it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"

namespace eng {

ENG_REGISTER_COMPONENT(AudioSource)

void AudioSource::describe(FieldTable<AudioSource>& t) {
  t.field("clip", &AudioSource::clipPath_)
      .field("volume", &AudioSource::volume_)
      .field("loop", &AudioSource::loop_)
      .field("playOnAwake", &AudioSource::playOnAwake_)
      .field("mute", &AudioSource::mute_)
      .field("isMusic", &AudioSource::isMusic_)
      .method("Play", &AudioSource::play)
      .method("Stop", &AudioSource::stop);
}

std::shared_ptr<const AudioClip> AudioSource::clip() const {
  // The path may have been set by a scene file after the last load, so the cache is checked against it.
  if (clipPath_.empty()) return nullptr;
  // A failed load leaves clip_ null, so each later call tries the path again.
  if (!clip_ || clip_->path != clipPath_) clip_ = runtime().audio().loadClip(clipPath_);
  return clip_;
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  std::string path = clip ? clip->path : std::string();
  // Path and object must both match: another clip object under the same path still replaces the
  // current one and stops its sound.
  if (path == clipPath_ && clip_ == clip) return;
  stop();
  clipPath_ = std::move(path);
  clip_ = std::move(clip);
}

void AudioSource::setClip(std::string_view path) {
  if (path == clipPath_) return;
  stop();
  clipPath_ = std::string(path);
  clip_.reset();
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_) runtime().audio().setVolume(voice_, outputVolume());
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  if (voice_) runtime().audio().setVolume(voice_, outputVolume());
}

void AudioSource::play() {
  // Comes before the checks, so a call that cannot start anything still ends the previous sound.
  stop();
  if (!isActiveAndEnabled()) {
    runtime().log().debug("the audio source on \"" + node().path() + "\" is disabled and does not play");
    return;
  }
  auto c = clip();
  if (!c) {
    if (clipPath_.empty()) runtime().log().debug("the audio source on \"" + node().path() + "\" has no clip");
    return;  // a missing file was named by loadClip
  }
  voice_ = runtime().audio().play(*c, outputVolume(), loop_, isMusic_);
}

void AudioSource::stop() {
  if (!voice_) return;
  runtime().audio().stop(voice_);
  voice_ = 0;
}

void AudioSource::pause() {
  if (voice_) runtime().audio().setPaused(voice_, true);
}

void AudioSource::unPause() {
  if (voice_) runtime().audio().setPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
  return voice_ && runtime().audio().state(voice_) == VoiceState::Playing;
}

bool AudioSource::isPaused() const { return voice_ && runtime().audio().state(voice_) == VoiceState::Paused; }

float AudioSource::time() const {
  return voice_ ? static_cast<float>(runtime().audio().position(voice_)) : 0.0f;
}

void AudioSource::onEnable() {
  if (playOnAwake_) play();
}

// This drops the voice, so enabling again starts from the beginning, and only with playOnAwake.
void AudioSource::onDisable() { stop(); }

}  // namespace eng
