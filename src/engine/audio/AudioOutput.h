#pragma once
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace eng {

// A sound started on an output. 0 is no voice.
using VoiceId = uint64_t;

enum class VoiceState { Stopped, Playing, Paused };

struct VoiceRequest {
  float volume = 1;    // 0..1, after the master volume
  bool loop = false;   // plays until stopped
  bool music = false;  // the one music channel: new music ends the music before; effects never take it
};

// Where sounds go: the sound device, or nothing at all with the sounds timed on the game's clock.
// A voice that has ended (or was stopped, or replaced on the music channel) reads as Stopped for good;
// ids are never reused.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual std::string_view name() const = 0;

  // Decodes the clip's samples ahead of its first play, so that starting it later costs nothing.
  // False (with the reason) when this output cannot play the clip.
  virtual bool prepare(const AudioClip& clip, std::string& error) = 0;
  // Starts the clip from its beginning; 0 (with the reason) when it cannot be played.
  virtual VoiceId play(const AudioClip& clip, const VoiceRequest& request, std::string& error) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setPaused(VoiceId voice, bool paused) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual VoiceState state(VoiceId voice) const = 0;
  // Seconds into the clip (within the current round of a loop); 0 once stopped.
  virtual double position(VoiceId voice) const = 0;
};

}  // namespace eng
