/*
 * Plays clips through SDL_mixer. play fetches the decoded clip from a cache, picks a channel and
 * hands out a voice id; the other voice calls find their channel again through live. Channels are
 * reused, so an id holds only while its channel still plays and channelOwner_ still names it,
 * which keeps an old id from touching a newer sound. The cache drops the least recently used clips
 * to stay within its budget, but not those on a channel.
 */
#include "platform/sdl/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace platform {

namespace {

constexpr int kFirstChannelCount = 16;

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64 and 1.5 is held at 128. The clamp also matters
// below zero, where Mix_Volume would only report the volume and not set it.
int mixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void MixerAudioOutput::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

// Returns null with error filled in on failure, after closing what it had already started.
std::unique_ptr<MixerAudioOutput> MixerAudioOutput::open(const Options& options, std::string& error) {
  // The mixer is global to the process, so a second output would share its channels with the
  // first.
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
    error = "the sound device is already open";
    return nullptr;
  }
  // Override priority lets the option win over the environment variable of the same name.
  if (!options.driver.empty())
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
  bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!options.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // a later open chooses again
  if (!started) {
    error = std::string("SDL audio did not start: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // a build with Ogg decoding built in reports nothing here; loading tells
  if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, options.channels, options.chunkSize) != 0) {
    error = std::string("SDL_mixer did not open: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may settle on other values than those asked for; decodedSeconds needs the real
  // ones.
  Mix_QuerySpec(&frequency, &format, &channels);
  return std::unique_ptr<MixerAudioOutput>(
      new MixerAudioOutput(frequency, channels, SDL_AUDIO_BITSIZE(format) / 8, options.decodedBudgetBytes));
}

MixerAudioOutput::MixerAudioOutput(int frequency, int channels, int bytesPerSample, size_t decodedBudget)
    : frequency_(frequency),
      channels_(channels),
      bytesPerSample_(bytesPerSample),
      decodedBudget_(decodedBudget) {
  // Sized by what the mixer really allocated. Owner 0 means no voice, the same value play returns
  // on failure.
  channelOwner_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannelCount)), 0);
  Mix_ReserveChannels(1);  // the music channel is never handed out for effects
}

MixerAudioOutput::~MixerAudioOutput() {
  // The order matters: channels stop before the chunks they read are freed, and the chunks go
  // while the mixer is still open.
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The cache keeps ownership. The pointer is good until a later call evicts the chunk, which can
// happen once it no longer plays.
Mix_Chunk* MixerAudioOutput::chunkFor(const eng::AudioClip& clip, std::string& error) {
  std::string key = clip.file.string();
  if (auto it = chunks_.find(key); it != chunks_.end()) {
    it->second.lastUsed = ++uses_;
    return it->second.chunk.get();
  }
  ChunkPtr chunk(Mix_LoadWAV(key.c_str()));
  if (!chunk) {
    error = std::string("SDL_mixer cannot decode it: ") + Mix_GetError();
    return nullptr;
  }
  // Done before the new chunk is in the map, so it cannot be chosen for eviction itself.
  makeRoom(chunk->alen);
  decodedBytes_ += chunk->alen;
  return chunks_.emplace(std::move(key), Decoded{std::move(chunk), ++uses_}).first->second.chunk.get();
}

// Mix_Playing is true for paused channels as well, so a paused clip also keeps its chunk.
bool MixerAudioOutput::playing(const Mix_Chunk* chunk) const {
  for (size_t ch = 0; ch < channelOwner_.size(); ++ch)
    if (Mix_Playing(static_cast<int>(ch)) && Mix_GetChunk(static_cast<int>(ch)) == chunk) return true;
  return false;
}

// With a budget of 100, 90 held and 30 coming in, idle chunks go, oldest use first, until at most
// 70 are held. A clip larger than the whole budget pushes out all idle ones and is still kept.
void MixerAudioOutput::makeRoom(size_t incoming) {
  while (decodedBytes_ + incoming > decodedBudget_) {
    auto oldest = chunks_.end();
    for (auto it = chunks_.begin(); it != chunks_.end(); ++it)
      if (!playing(it->second.chunk.get()) &&
          (oldest == chunks_.end() || it->second.lastUsed < oldest->second.lastUsed))
        oldest = it;
    if (oldest == chunks_.end()) return;  // everything held is playing
    // The min keeps the unsigned total from wrapping below zero.
    decodedBytes_ -= std::min<size_t>(decodedBytes_, oldest->second.chunk->alen);
    chunks_.erase(oldest);
  }
}

bool MixerAudioOutput::prepare(const eng::AudioClip& clip, std::string& error) {
  return chunkFor(clip, error) != nullptr;
}

std::optional<double> MixerAudioOutput::decodedSeconds(const eng::AudioClip& clip) const {
  auto it = chunks_.find(clip.file.string());
  if (it == chunks_.end()) return std::nullopt;
  // Bytes divided by bytes per second: at 44100 Hz, two channels and 2 bytes a sample that is
  // 176400, so 352800 bytes last 2 seconds.
  return double(it->second.chunk->alen) / (double(frequency_) * channels_ * bytesPerSample_);
}

int MixerAudioOutput::freeEffectChannel() {
  for (size_t ch = kMusicChannel + 1; ch < channelOwner_.size(); ++ch)
    if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  // Every channel is busy: double them. Channels that are playing keep playing.
  int before = static_cast<int>(channelOwner_.size());
  // From 16 channels this goes to 32 and returns 16, the first new one. If the mixer gives no
  // more, -1 tells play to report it.
  int now = Mix_AllocateChannels(before * 2);
  if (now <= before) return -1;
  channelOwner_.resize(static_cast<size_t>(now), 0);
  return before;
}

eng::VoiceId MixerAudioOutput::play(const eng::AudioClip& clip, const eng::VoiceRequest& request,
                                    std::string& error) {
  Mix_Chunk* chunk = chunkFor(clip, error);
  if (!chunk) return 0;
  // Voices that ended by themselves are removed here, so the map does not grow with every sound
  // played.
  std::erase_if(voices_, [&](const auto& entry) { return !live(entry.first); });
  int channel = request.music ? kMusicChannel : freeEffectChannel();
  if (channel < 0) {
    error = "no free channel";
    return 0;
  }
  Mix_HaltChannel(channel);  // the music channel: the music before ends
  // The volume is set before the start, so the first samples already play at it.
  Mix_Volume(channel, mixVolume(request.volume));
  // The mixer counts repeats: -1 loops without end, 0 plays once.
  if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) != channel) {
    error = std::string("SDL_mixer cannot play it: ") + Mix_GetError();
    return 0;
  }
  eng::VoiceId id = ++next_;
  voices_[id] = Voice{channel, clip.length, request.loop, SDL_GetTicks64(), 0, 0, false};
  // Taking over the channel is also what makes the id of its previous voice dead.
  channelOwner_[static_cast<size_t>(channel)] = id;
  return id;
}

// Both tests are needed: the owner check catches a channel given to a newer voice, the playing
// check one whose sound has ended.
const MixerAudioOutput::Voice* MixerAudioOutput::live(eng::VoiceId id) const {
  auto it = voices_.find(id);
  if (it == voices_.end()) return nullptr;
  int ch = it->second.channel;
  if (channelOwner_[static_cast<size_t>(ch)] != id || !Mix_Playing(ch)) return nullptr;
  return &it->second;
}

int MixerAudioOutput::channelOf(eng::VoiceId id) const {
  const Voice* v = live(id);
  return v ? v->channel : -1;
}

void MixerAudioOutput::stop(eng::VoiceId id) {
  if (const Voice* v = live(id)) Mix_HaltChannel(v->channel);
  // Erased even when no longer live; an unknown id does nothing.
  voices_.erase(id);
}

void MixerAudioOutput::setPaused(eng::VoiceId id, bool paused) {
  if (!live(id)) return;
  Voice& v = voices_[id];
  // A repeated pause must not move pausedAt, or the time already spent paused would count as
  // played.
  if (v.paused == paused) return;
  uint64_t now = SDL_GetTicks64();
  if (paused) {
    Mix_Pause(v.channel);
    v.pausedAt = now;
  } else {
    Mix_Resume(v.channel);
    v.pausedTotal += now - v.pausedAt;
  }
  v.paused = paused;
}

void MixerAudioOutput::setVolume(eng::VoiceId id, float volume) {
  if (const Voice* v = live(id)) Mix_Volume(v->channel, mixVolume(volume));
}

eng::VoiceState MixerAudioOutput::state(eng::VoiceId id) const {
  const Voice* v = live(id);
  if (!v) return eng::VoiceState::Stopped;
  return v->paused ? eng::VoiceState::Paused : eng::VoiceState::Playing;
}

// Worked out from the clock, not from samples. Started at 1000 ms, paused from 3000 to 5000 and
// asked at 6000, it gives 3 seconds; for a clip of 2 seconds that is 1 when looping and 2 when
// not. While paused the clock is held at pausedAt.
double MixerAudioOutput::position(eng::VoiceId id) const {
  const Voice* v = live(id);
  if (!v) return 0;
  uint64_t until = v->paused ? v->pausedAt : SDL_GetTicks64();
  double t = double(until - v->startedAt - v->pausedTotal) / 1000.0;
  if (v->loop) return v->length > 0 ? std::fmod(t, v->length) : 0;
  return std::min(t, v->length);
}

// Failure is not fatal: it is logged, the runtime's output is left as it was and the caller gets
// false. On success the audio system takes ownership of the device.
bool useSoundDevice(eng::Runtime& runtime, const MixerAudioOutput::Options& options) {
  std::string error;
  auto device = MixerAudioOutput::open(options, error);
  if (!device) {
    runtime.log().error("no sound device (" + error + "); the game plays silently");
    return false;
  }
  runtime.audio().setOutput(std::move(device));
  return true;
}

}  // namespace platform
