#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"

namespace eng {

// Something an animation state reports while it advances; the armature raises them as events once
// the whole step is done, so that listeners may play, stop or destroy freely.
struct AnimationNotice {
  enum class Kind { Start, FrameEvent, LoopComplete, Complete };
  Kind kind;
  std::string animation;
  std::string event;  // FrameEvent: the event's name
};

// One playing (or held) animation of an armature: its playhead, pass count, layer, group and fade
// weight. Time may run backwards (a negative step): a pass then runs from the end to the start.
class AnimationState {
 public:
  AnimationState(const AnimationData& animation, int playTimes, int layer, std::string group,
                 uint64_t serial);

  const AnimationData& animation() const { return *animation_; }
  const std::string& name() const { return animation_->name; }
  int layer() const { return layer_; }
  const std::string& group() const { return group_; }
  uint64_t serial() const { return serial_; }

  // Seconds into the current pass.
  float time() const { return float(time_); }
  // Puts the playhead at t (clamped to the pass) without reporting anything; the next step begins a pass
  // there, so an event at exactly t is reported then.
  void seek(float t);
  // Starts from the end, for a state that will be stepped backwards.
  void startAtEnd() { seek(animation_->duration); }

  // Moves the playhead by dt seconds of animation time (negative: backwards), reporting the start, the
  // frame events passed (once per pass, also when a long step jumps over them), and pass ends.
  // A fading-out state moves but reports nothing.
  void advance(double dt, std::vector<AnimationNotice>& out);
  // Moves the fade weight by |dt| seconds; returns false once a fade-out has reached 0.
  bool advanceFade(double dt);

  void pause() { paused_ = true; }
  bool isPaused() const { return paused_; }
  // Every pass played (never for a loop).
  bool isComplete() const { return complete_; }
  // Advancing: not paused, not complete, not fading out.
  bool isPlaying() const { return !paused_ && !complete_ && !fadingOut_; }

  float weight() const { return weight_; }
  bool isFadingOut() const { return fadingOut_; }
  // From weight 0 to 1 over seconds (0: at once).
  void fadeIn(float seconds);
  // From the current weight to 0 over seconds; returns false when the state should go at once.
  bool fadeOut(float seconds);

 private:
  void reportEvents(double from, double to, bool fromInclusive, std::vector<AnimationNotice>& out) const;

  const AnimationData* animation_;
  int playTimes_;  // 0: forever
  int layer_;
  std::string group_;
  uint64_t serial_;

  double time_ = 0;
  int passesDone_ = 0;
  bool passStart_ = true;  // the next step begins a pass: an event at the playhead is reported
  bool started_ = false;
  bool paused_ = false;
  bool complete_ = false;

  float weight_ = 1;
  float fadeRate_ = 0;  // weight per second; negative while fading out
  bool fadingOut_ = false;
};

}  // namespace eng
