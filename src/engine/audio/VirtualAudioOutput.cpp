/*
 * Keeps a record for each voice and works out its state and position from the clock when asked, so
 * nothing has to tick. A voice that runs out simply starts to read as stopped; its record stays
 * until a later play sweeps it or stop removes it.
 */
#include "engine/audio/VirtualAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace eng {

VoiceId VirtualAudioOutput::play(const AudioClip& clip, const VoiceRequest& request, std::string&) {
  // Ended voices are forgotten here, so a long session does not pile them up.
  std::erase_if(voices_, [&](const auto& entry) {
    return !entry.second.loop && elapsed(entry.second) >= entry.second.length;
  });
  // At most one music voice is held; if the old one was just swept above, stopping its id erases
  // nothing.
  if (request.music && music_) stop(music_);
  VoiceId id = ++next_;
  voices_[id] =
      Voice{clip.path, clip.length, request.loop, request.music, request.volume, clock_(), 0, false};
  if (request.music) music_ = id;
  return id;
}

void VirtualAudioOutput::stop(VoiceId id) {
  voices_.erase(id);
  if (music_ == id) music_ = 0;
}

void VirtualAudioOutput::setPaused(VoiceId id, bool paused) {
  auto it = voices_.find(id);
  if (it == voices_.end() || it->second.paused == paused || state(id) == VoiceState::Stopped) return;
  Voice& v = it->second;
  // elapsed reads the paused flag, so the flag changes last. Started at 10 and paused at 13, a
  // voice banks 3; resumed at 20, it has played 5 at 22.
  if (paused)
    v.playedBefore = elapsed(v);
  else
    v.startedAt = clock_();
  v.paused = paused;
}

void VirtualAudioOutput::setVolume(VoiceId id, float volume) {
  if (auto it = voices_.find(id); it != voices_.end()) it->second.volume = volume;
}

const VirtualAudioOutput::Voice* VirtualAudioOutput::find(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

double VirtualAudioOutput::elapsed(const Voice& v) const {
  return v.paused ? v.playedBefore : v.playedBefore + (clock_() - v.startedAt);
}

VoiceState VirtualAudioOutput::state(VoiceId id) const {
  const Voice* v = find(id);
  if (!v || (!v->loop && elapsed(*v) >= v->length)) return VoiceState::Stopped;
  return v->paused ? VoiceState::Paused : VoiceState::Playing;
}

double VirtualAudioOutput::position(VoiceId id) const {
  if (state(id) == VoiceState::Stopped) return 0;
  const Voice& v = *find(id);
  double t = elapsed(v);
  // A 4-second loop that has run for 10 seconds is at 2; a zero length would make fmod return NaN.
  return v.loop && v.length > 0 ? std::fmod(t, v.length) : t;
}

std::vector<VirtualAudioOutput::VoiceInfo> VirtualAudioOutput::voices() const {
  std::vector<VoiceInfo> out;
  for (auto& [id, v] : voices_)
    if (VoiceState s = state(id); s != VoiceState::Stopped)
      out.push_back({id, v.clip, v.volume, v.loop, v.music, s});
  // The map has no order, but ids grow with each play, so id order is age order.
  std::sort(out.begin(), out.end(), [](const VoiceInfo& a, const VoiceInfo& b) { return a.id < b.id; });
  return out;
}

}  // namespace eng
