#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace clipcheck {

// A clip as the game hears it: decoded by SDL_mixer into the mixer's format, folded to mono.
struct DecodedClip {
  std::vector<float> samples;  // -1..1
  int rate = 0;                // samples per second
  double Seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// Opens SDL audio once (with the dummy driver unless SDL_AUDIODRIVER is set, so no sound card is
// needed) and decodes clips with Mix_LoadWAV, the same path the game takes to load them.
class ClipDecoder {
 public:
  // Decodes at the mixer rate the clip check uses, or at `rate` (the game's, to compare with what the
  // game played: SDL_mixer then converts the clip exactly as it does in the game).
  ClipDecoder();
  explicit ClipDecoder(int rate);
  ~ClipDecoder();
  ClipDecoder(const ClipDecoder&) = delete;
  ClipDecoder& operator=(const ClipDecoder&) = delete;

  // Empty when the mixer opened; otherwise why it did not.
  const std::string& OpenError() const { return openError_; }

  // The decoded clip, or the reason it could not be decoded.
  std::variant<DecodedClip, std::string> Decode(const std::filesystem::path& file) const;

 private:
  std::string openError_;
  bool sdlStarted_ = false;
  bool mixerOpen_ = false;
  int rate_ = 0;
  unsigned short format_ = 0;
  int channels_ = 0;
};

}  // namespace clipcheck
