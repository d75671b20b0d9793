#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace eng {
class Runtime;
}

namespace platform {

// The sound device through SDL_mixer. Every clip is decoded whole into a chunk on its first play (or
// prepare) and kept, so its length is known and starting it again costs nothing; when the decoded
// clips pass a budget, those not playing go, least recently used first (a floor's music is megabytes
// decoded, and a tour of the floors would otherwise keep every one). Channel 0 is the
// music channel; effects take the lowest free channel of the rest, and more channels are made when
// all are busy. Only one can be open at a time, as SDL_mixer has one device.
class MixerAudioOutput : public eng::AudioOutput {
 public:
  struct Options {
    std::string
        driver;  // SDL audio driver ("dummy", "pulseaudio", ...); empty: SDL_AUDIODRIVER or SDL's pick
    int frequency = 44100;
    int channels = 2;  // stereo
    int chunkSize = 1024;
    // Decoded samples kept beyond the clips playing now.
    size_t decodedBudgetBytes = 16u << 20;
  };

  // Opens the device; null, with the reason in `error`, when it cannot. A machine without a sound card
  // fails here unless a driver such as "dummy" is chosen.
  static std::unique_ptr<MixerAudioOutput> open(const Options& options, std::string& error);
  ~MixerAudioOutput() override;
  MixerAudioOutput(const MixerAudioOutput&) = delete;
  MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

  std::string_view name() const override { return "mixer"; }
  bool prepare(const eng::AudioClip& clip, std::string& error) override;
  eng::VoiceId play(const eng::AudioClip& clip, const eng::VoiceRequest& request,
                    std::string& error) override;
  void stop(eng::VoiceId voice) override;
  void setPaused(eng::VoiceId voice, bool paused) override;
  void setVolume(eng::VoiceId voice, float volume) override;
  eng::VoiceState state(eng::VoiceId voice) const override;
  double position(eng::VoiceId voice) const override;

  // The seconds of the clip's decoded samples (bytes / (rate x channels x sample size)), once decoded.
  std::optional<double> decodedSeconds(const eng::AudioClip& clip) const;
  // Bytes of decoded samples held now.
  size_t decodedBytes() const { return decodedBytes_; }
  // Channels made so far, the music channel included.
  int channelCount() const { return static_cast<int>(channelOwner_.size()); }
  // The channel a voice plays on, or -1 when it is not playing.
  int channelOf(eng::VoiceId voice) const;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  struct Voice {
    int channel = -1;
    double length = 0;
    bool loop = false;
    uint64_t startedAt = 0;    // SDL ticks, ms
    uint64_t pausedAt = 0;     // while paused
    uint64_t pausedTotal = 0;  // ms spent paused before
    bool paused = false;
  };

  struct Decoded {
    ChunkPtr chunk;
    uint64_t lastUsed = 0;  // a count of uses, not a time
  };

  MixerAudioOutput(int frequency, int channels, int bytesPerSample, size_t decodedBudget);
  Mix_Chunk* chunkFor(const eng::AudioClip& clip, std::string& error);
  bool playing(const Mix_Chunk* chunk) const;
  // Frees clips not playing, least recently used first, until the rest and `incoming` fit the budget.
  void makeRoom(size_t incoming);
  int freeEffectChannel();
  const Voice* live(eng::VoiceId voice) const;  // the voice while its channel still plays it

  static constexpr int kMusicChannel = 0;
  int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
  size_t decodedBudget_ = 0, decodedBytes_ = 0;
  uint64_t uses_ = 0;
  std::unordered_map<std::string, Decoded> chunks_;  // by file
  std::unordered_map<eng::VoiceId, Voice> voices_;
  std::vector<eng::VoiceId> channelOwner_;  // the voice last started on each channel
  eng::VoiceId next_ = 0;
};

// Puts the sound device under the runtime's audio. When it cannot be opened, one line says why and the
// runtime keeps its virtual output: the game plays on silently, its sounds timed as usual. True when
// the device is in use.
bool useSoundDevice(eng::Runtime& runtime, const MixerAudioOutput::Options& options = {});

}  // namespace platform
