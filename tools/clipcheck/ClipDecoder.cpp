#include "ClipDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace clipcheck {
namespace {

// The game's clips are 22050 Hz mono; opening the mixer the same way decodes them unconverted.
constexpr int kMixerRate = 22050;
constexpr int kMixerChannels = 1;

struct ChunkDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

template <typename Sample>
Sample ReadSample(const std::uint8_t* bytes) {
  Sample value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// One sample of the mixer's format, scaled to -1..1.
float ToFloat(const std::uint8_t* bytes, SDL_AudioFormat format) {
  switch (format) {
    case AUDIO_S16SYS:
      return ReadSample<std::int16_t>(bytes) / 32768.0f;
    case AUDIO_S32SYS:
      return static_cast<float>(ReadSample<std::int32_t>(bytes) / 2147483648.0);
    case AUDIO_F32SYS:
      return ReadSample<float>(bytes);
    case AUDIO_U8:
      return (ReadSample<std::uint8_t>(bytes) - 128) / 128.0f;
    case AUDIO_S8:
      return ReadSample<std::int8_t>(bytes) / 128.0f;
    default:
      return 0.0f;
  }
}

}  // namespace

ClipDecoder::ClipDecoder() : ClipDecoder(kMixerRate) {}

ClipDecoder::ClipDecoder(int rate) {
  // Decoding needs an open mixer but no sound card: fall back to SDL's silent driver.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    openError_ = std::string("SDL audio did not start: ") + SDL_GetError();
    return;
  }
  sdlStarted_ = true;
  Mix_Init(MIX_INIT_OGG);  // a build with Ogg decoding built in reports nothing here; loading tells
  if (Mix_OpenAudio(rate, AUDIO_S16SYS, kMixerChannels, 1024) != 0) {
    openError_ = std::string("SDL_mixer did not open: ") + Mix_GetError();
    return;
  }
  mixerOpen_ = true;
  Mix_QuerySpec(&rate_, &format_, &channels_);
}

ClipDecoder::~ClipDecoder() {
  if (mixerOpen_) Mix_CloseAudio();
  Mix_Quit();
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::variant<DecodedClip, std::string> ClipDecoder::Decode(const std::filesystem::path& file) const {
  if (!mixerOpen_) return openError_;
  ChunkPtr chunk(Mix_LoadWAV(file.string().c_str()));
  if (!chunk) return std::string(Mix_GetError());

  const int bytesPerSample = SDL_AUDIO_BITSIZE(format_) / 8;
  const int frameBytes = bytesPerSample * channels_;
  if (frameBytes <= 0) return std::string("the mixer reports no sample format");
  const std::size_t frames = chunk->alen / static_cast<std::size_t>(frameBytes);

  DecodedClip clip;
  clip.rate = rate_;
  clip.samples.resize(frames);
  const std::uint8_t* bytes = chunk->abuf;
  for (std::size_t i = 0; i < frames; ++i) {
    float sum = 0.0f;
    for (int c = 0; c < channels_; ++c) sum += ToFloat(bytes + i * frameBytes + c * bytesPerSample, format_);
    clip.samples[i] = sum / static_cast<float>(channels_);
  }
  return clip;
}

}  // namespace clipcheck
