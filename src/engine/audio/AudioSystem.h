#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace eng {

class Runtime;

// The runtime's sound: loads clips by resource path, starts and controls voices on the current output,
// and applies the master volume. It starts on a virtual output timed by the game's unscaled clock, so
// sounds end on time headless and in tests; a window backend hands it the sound device with setOutput.
class AudioSystem {
 public:
  // The extensions clips are stored with, preferred first.
  static constexpr std::string_view kClipExtensions[] = {".ogg", ".wav"};

  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // ---- the output
  AudioOutput& output() { return *output_; }
  // A new virtual output on this runtime's clock (what a backend falls back to without a device).
  std::unique_ptr<AudioOutput> makeVirtualOutput() const;
  // Replaces the output. Every voice of the old one stops; clips stay valid.
  void setOutput(std::unique_ptr<AudioOutput> output);

  // ---- clips
  // The clip at a resource path ("Sounds/click1"), loaded once and shared; null (and a debug line
  // naming the path) when there is no such clip or its file cannot be read.
  std::shared_ptr<const AudioClip> loadClip(std::string_view path);
  // Every clip directly in a folder, in name order.
  std::vector<std::shared_ptr<const AudioClip>> loadClips(std::string_view folder);
  // Makes the output decode the clip now rather than on its first play. False (and a debug line) when
  // it cannot.
  bool preload(const AudioClip& clip);

  // ---- master volume (0..1): scales every voice, now and later
  float masterVolume() const { return masterVolume_; }
  void setMasterVolume(float volume);

  // ---- voices (AudioSource plays through these)
  // Starts a clip at a volume before the master volume; 0 (and a debug line) when it cannot be played.
  VoiceId play(const AudioClip& clip, float volume, bool loop, bool music);
  void stop(VoiceId voice);
  void setPaused(VoiceId voice, bool paused);
  void setVolume(VoiceId voice, float volume);
  VoiceState state(VoiceId voice) const;
  double position(VoiceId voice) const;

 private:
  struct Voice {
    VoiceId outputVoice = 0;
    float volume = 1;
  };
  const Voice* find(VoiceId voice) const;
  void forgetEnded();

  Runtime& runtime_;
  std::unique_ptr<AudioOutput> output_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  // Our own ids, so that an id kept from before an output change never names a voice of the new one.
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 0;
  float masterVolume_ = 1;
};

}  // namespace eng
