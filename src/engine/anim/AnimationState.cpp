/*
 * Moves one animation's playhead and fade weight, collecting what happens on the way as notices
 * instead of raising events itself. In each update the armature calls advance, which splits the
 * step at pass ends and lets reportEvents pick the frame events of each piece, then advanceFade,
 * whose false result tells the armature to drop the state. The two are independent: a paused or
 * completed state stands still but can still fade.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// A step longer than this many passes drops the rest: a tiny loop after a long stall must not spin.
constexpr int kMaxPassesPerStep = 1000;
}  // namespace

// The state keeps a pointer to the animation, so the animation data must outlive it. A negative
// pass count becomes 0, which loops.
AnimationState::AnimationState(const AnimationData& animation, int playTimes, int layer, std::string group,
                               uint64_t serial)
    : animation_(&animation),
      playTimes_(std::max(0, playTimes)),
      layer_(layer),
      group_(std::move(group)),
      serial_(serial) {}

void AnimationState::seek(float t) {
  time_ = std::clamp<double>(t, 0, animation_->duration);
  passStart_ = true;
}

void AnimationState::advance(double dt, std::vector<AnimationNotice>& out) {
  if (paused_ || complete_ || dt == 0) return;
  const bool report = !fadingOut_;
  if (!started_) {
    started_ = true;
    if (report) out.push_back({AnimationNotice::Kind::Start, name(), {}});
  }
  const double duration = animation_->duration;
  const double dir = dt > 0 ? 1 : -1;
  double remaining = std::abs(dt);
  // With a duration of 1, a step of 0.3 from 0.9 spends 0.1 reaching the end, counts a pass, then
  // goes on from 0 to 0.2.
  for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
    const double end = dir > 0 ? duration : 0;
    const double distance = std::abs(end - time_);
    const bool reachesEnd = remaining >= distance;
    const double to = reachesEnd ? end : time_ + dir * remaining;
    if (report) reportEvents(time_, to, passStart_, out);
    passStart_ = false;
    remaining -= reachesEnd ? distance : remaining;
    time_ = to;
    if (!reachesEnd) return;

    ++passesDone_;
    if (report) out.push_back({AnimationNotice::Kind::LoopComplete, name(), {}});
    if (playTimes_ > 0 && passesDone_ >= playTimes_) {
      complete_ = true;  // the playhead stays at the end: the last pose holds
      if (report) out.push_back({AnimationNotice::Kind::Complete, name(), {}});
      return;
    }
    time_ = dir > 0 ? 0 : duration;
    passStart_ = true;
    // A pass of no length ends once per step; otherwise go on while time is left.
    if (remaining <= 0 || duration <= 0) return;
  }
}

void AnimationState::reportEvents(double from, double to, bool fromInclusive,
                                  std::vector<AnimationNotice>& out) const {
  const auto& events = animation_->events;
  if (events.empty()) return;
  const double lo = std::min(from, to), hi = std::max(from, to);
  auto passed = [&](const FrameEvent& e) {
    const double t = e.time;
    // The target counts but the start does not, so an event at 0.5 is reported by the step landing
    // there and not again by the step leaving it.
    return (t > lo && t < hi) || t == to || (fromInclusive && t == from);
  };
  // In the order the playhead meets them.
  if (to >= from) {
    for (const FrameEvent& e : events)
      if (passed(e)) out.push_back({AnimationNotice::Kind::FrameEvent, name(), e.name});
  } else {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (passed(*it)) out.push_back({AnimationNotice::Kind::FrameEvent, name(), it->name});
  }
}

bool AnimationState::advanceFade(double dt) {
  if (fadeRate_ == 0) return !(fadingOut_ && weight_ <= 0);
  weight_ = std::clamp(weight_ + fadeRate_ * float(std::abs(dt)), 0.0f, 1.0f);
  if (weight_ >= 1) fadeRate_ = 0;
  return !(fadingOut_ && weight_ <= 0);
}

void AnimationState::fadeIn(float seconds) {
  fadingOut_ = false;
  if (seconds <= 0) {
    weight_ = 1;
    fadeRate_ = 0;
  } else {
    weight_ = 0;
    fadeRate_ = 1 / seconds;
  }
}

bool AnimationState::fadeOut(float seconds) {
  fadingOut_ = true;
  // On false no rate is set, so the caller has to remove the state itself.
  if (seconds <= 0 || weight_ <= 0) return false;
  // The rate starts from the current weight: 0.5 over 2 seconds gives -0.25 per second.
  fadeRate_ = -weight_ / seconds;
  return true;
}

}  // namespace eng
