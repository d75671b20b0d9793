/*
 * Loads and caches clips, and keeps a table from its own voice ids to the output's ids, with each
 * voice's volume before the master volume. Callers of play() hold only the table's ids; each
 * control or query looks the id up and passes the call on to the output, and an unknown id does
 * nothing or reads as stopped. Changing the output empties this table but not the clip cache.
 * Voices that end by themselves stay in the table until the next play() sweeps them out.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/ClipFormat.h"
#include "engine/audio/VirtualAudioOutput.h"
#include "engine/core/Runtime.h"
#include "engine/resource/Resources.h"

namespace eng {

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime), output_(makeVirtualOutput()) {}

AudioSystem::~AudioSystem() = default;

std::unique_ptr<AudioOutput> AudioSystem::makeVirtualOutput() const {
  // Real sounds do not speed up or slow down with the game's time scale, so neither do these.
  const Time& time = runtime_.time();
  // The clock is read through a reference on each call, so the output must not outlive the
  // runtime.
  return std::make_unique<VirtualAudioOutput>([&time] { return time.unscaledTime; });
}

void AudioSystem::setOutput(std::unique_ptr<AudioOutput> output) {
  // The old output is told before the table that holds its voice ids is cleared. next_ runs on, so
  // ids handed out earlier read as stopped and never match a new voice.
  for (auto& [id, voice] : voices_) output_->stop(voice.outputVoice);
  voices_.clear();
  output_ = output ? std::move(output) : makeVirtualOutput();
}

// ---- clips

std::shared_ptr<const AudioClip> AudioSystem::loadClip(std::string_view path) {
  // Only successes are cached: a path that failed is looked up and logged again on each call.
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  auto file = runtime_.resources().find(path, kClipExtensions);
  if (!file) {
    runtime_.log().debug("no sound clip \"" + std::string(path) + "\"");
    return nullptr;
  }
  auto format = readClipFormat(*file);
  if (auto* reason = std::get_if<std::string>(&format)) {
    runtime_.log().warning("the sound clip \"" + std::string(path) + "\" cannot be read: " + *reason);
    return nullptr;
  }
  const ClipFormat& f = std::get<ClipFormat>(format);
  auto clip = std::make_shared<AudioClip>();
  size_t slash = path.rfind('/');
  clip->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  clip->path = std::string(path);
  clip->file = *file;
  clip->frequency = f.frequency;
  clip->channels = f.channels;
  clip->frames = f.frames;
  clip->length = static_cast<float>(f.seconds());
  return clips_.emplace(std::string(path), std::move(clip)).first->second;
}

std::vector<std::shared_ptr<const AudioClip>> AudioSystem::loadClips(std::string_view folder) {
  std::vector<std::shared_ptr<const AudioClip>> out;
  std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  for (const std::string& stem : runtime_.resources().list(folder)) {
    std::string path = prefix + stem;
    // Checked first because loadClip would log a debug line for each such file.
    if (!runtime_.resources().find(path, kClipExtensions)) continue;  // a picture or text beside them
    if (auto clip = loadClip(path)) out.push_back(std::move(clip));
  }
  return out;
}

bool AudioSystem::preload(const AudioClip& clip) {
  std::string error;
  if (output_->prepare(clip, error)) return true;
  runtime_.log().warning("the sound clip \"" + clip.path + "\" cannot be played: " + error);
  return false;
}

// ---- master volume

void AudioSystem::setMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  // Scaled from the stored volume, so nothing is lost on the way down: a voice at 0.8 goes to 0.4
  // with a master of 0.5 and back to 0.8 with 1.
  for (auto& [id, voice] : voices_) output_->setVolume(voice.outputVoice, voice.volume * masterVolume_);
}

// ---- voices

const AudioSystem::Voice* AudioSystem::find(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

void AudioSystem::forgetEnded() {
  std::erase_if(voices_, [&](const auto& entry) {
    return output_->state(entry.second.outputVoice) == VoiceState::Stopped;
  });
}

VoiceId AudioSystem::play(const AudioClip& clip, float volume, bool loop, bool music) {
  forgetEnded();
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (!preload(clip)) return 0;  // a file the device cannot decode is said once, as a warning
  std::string error;
  VoiceId outputVoice = output_->play(clip, {volume * masterVolume_, loop, music}, error);
  if (!outputVoice) {
    runtime_.log().debug("the sound clip \"" + clip.path + "\" cannot be played: " + error);
    return 0;
  }
  // Incremented before use, so the first id is 1 and 0 stays free for no voice.
  VoiceId id = ++next_;
  voices_[id] = Voice{outputVoice, volume};
  return id;
}

void AudioSystem::stop(VoiceId id) {
  if (const Voice* v = find(id)) {
    // v points into the table, so it is read before the erase.
    output_->stop(v->outputVoice);
    voices_.erase(id);
  }
}

void AudioSystem::setPaused(VoiceId id, bool paused) {
  if (const Voice* v = find(id)) output_->setPaused(v->outputVoice, paused);
}

void AudioSystem::setVolume(VoiceId id, float volume) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  it->second.volume = std::clamp(volume, 0.0f, 1.0f);
  output_->setVolume(it->second.outputVoice, it->second.volume * masterVolume_);
}

VoiceState AudioSystem::state(VoiceId id) const {
  const Voice* v = find(id);
  // A voice swept out by forgetEnded() reads the same as one the output reports as ended.
  return v ? output_->state(v->outputVoice) : VoiceState::Stopped;
}

double AudioSystem::position(VoiceId id) const {
  const Voice* v = find(id);
  return v ? output_->position(v->outputVoice) : 0.0;
}

}  // namespace eng
