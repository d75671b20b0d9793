#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace eng {

// No device: a sound "plays" for its length on a clock the runtime gives (the game's unscaled time),
// so it reads as playing until its length has passed and then as ended; a looping sound plays until it
// is stopped. Used headless, in tests, and when the sound device cannot be opened.
class VirtualAudioOutput : public AudioOutput {
 public:
  using Clock = std::function<double()>;  // seconds, never going back
  explicit VirtualAudioOutput(Clock clock) : clock_(std::move(clock)) {}

  std::string_view name() const override { return "virtual"; }
  bool prepare(const AudioClip&, std::string&) override { return true; }
  VoiceId play(const AudioClip& clip, const VoiceRequest& request, std::string& error) override;
  void stop(VoiceId voice) override;
  void setPaused(VoiceId voice, bool paused) override;
  void setVolume(VoiceId voice, float volume) override;
  VoiceState state(VoiceId voice) const override;
  double position(VoiceId voice) const override;

  struct VoiceInfo {
    VoiceId id = 0;
    std::string clip;  // resource path
    float volume = 1;
    bool loop = false, music = false;
    VoiceState state = VoiceState::Playing;
  };
  // The voices sounding or paused now, oldest first (what a listener would hear, for tests).
  std::vector<VoiceInfo> voices() const;

 private:
  struct Voice {
    std::string clip;
    double length = 0;
    bool loop = false;
    bool music = false;
    float volume = 1;
    double startedAt = 0;     // clock time the current run began
    double playedBefore = 0;  // seconds played before the last pause
    bool paused = false;
  };
  double elapsed(const Voice& v) const;
  const Voice* find(VoiceId id) const;

  Clock clock_;
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 0;
  VoiceId music_ = 0;
};

}  // namespace eng
