#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"
#include "engine/tween/Easing.h"

namespace eng {

class Object;
class TweenManager;

// How a tween with several loops repeats: from the start again, or back and forth.
enum class LoopType : uint8_t { Restart, Yoyo };

template <>
struct EnumNames<LoopType> {
  static constexpr std::pair<LoopType, std::string_view> table[] = {{LoopType::Restart, "Restart"},
                                                                    {LoopType::Yoyo, "Yoyo"}};
};

// How a rotation given as Euler angles gets there. Shortest turns each angle the short way (at most
// 180 degrees: from 350 to 10 it turns 20); Full follows the numbers (from 0 to 720 it turns twice).
enum class RotateMode : uint8_t { Shortest, Full };

template <>
struct EnumNames<RotateMode> {
  static constexpr std::pair<RotateMode, std::string_view> table[] = {{RotateMode::Shortest, "Shortest"},
                                                                      {RotateMode::Full, "Full"}};
};

// Names one tween made by the TweenManager. It is a small value: copy it, keep it in a field, drop it.
// Every call on the handle of a tween that has ended or been killed does nothing (and queries answer
// "not active"), so keeping a stale handle is harmless. A handle must not outlive its runtime.
//
// The options return the handle so that they chain:
//   rt.tweens().localMoveYTo(node, 2, 0.5f).setEase(Ease::OutBounce).setDelay(0.1f).onComplete(done);
class TweenHandle {
 public:
  TweenHandle() = default;

  // ---- state
  // The tween exists: playing, paused, waiting for its delay, or complete but kept (autoKill off).
  bool isActive() const;
  explicit operator bool() const { return isActive(); }
  bool isPlaying() const;
  bool isComplete() const;
  // Seconds played since the start, every loop counted, the delay not (0 for an ended tween).
  float elapsed() const;

  // ---- options (set them in the frame the tween is made; they apply from its first step)
  TweenHandle setDelay(float seconds) const;
  TweenHandle setEase(Ease curve) const;
  // loops: how many times it plays (-1: forever); 0 counts as 1.
  TweenHandle setLoops(int loops, LoopType type = LoopType::Restart) const;
  // Names the tween for the manager's operations by id (restart, rewind, kill, ...).
  TweenHandle setId(std::string id) const;
  // true: the tween follows real time and ignores Time::timeScale.
  TweenHandle setUpdate(bool unscaled) const;
  // The end value is a change from the value the tween starts at (taken when its delay is over).
  TweenHandle setRelative(bool relative = true) const;
  // true (the default): the tween goes away when it completes. false: it stays, complete, and can be
  // restarted, rewound or played backwards.
  TweenHandle setAutoKill(bool autoKill) const;
  // Binds the tween to an object (a node or a component): once the object is destroyed the tween dies
  // without calling anything. Tweens of node properties are bound to their node already.
  TweenHandle setTarget(const Object& target) const;
  // Turns the tween around: the value jumps to the given end value now (or to the current value plus
  // it, with relative) and the tween goes from there to the value it had before.
  TweenHandle from(bool relative = false) const;
  // Called after each step that changed the value.
  TweenHandle onUpdate(std::function<void()> fn) const;
  // Called once when the tween reaches its end playing forward (or is completed or killed with
  // complete). Not called when it is killed, rewound or dies with its target.
  TweenHandle onComplete(std::function<void()> fn) const;

  // ---- control
  void play() const;  // resumes in the current direction
  void pause() const;
  void restart() const;  // back to the start (delay included) and plays forward
  void rewind() const;   // back to the start value, paused
  void playForward() const;
  void playBackwards() const;  // plays back to the start value and pauses there
  void complete() const;       // jumps to the end value and completes
  // Ends the tween where it is; with complete it first jumps to the end and calls onComplete.
  void kill(bool complete = false) const;

  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

 private:
  friend class TweenManager;
  TweenHandle(TweenManager* manager, uint32_t index, uint32_t generation)
      : manager_(manager), index_(index), generation_(generation) {}
  // Runs fn on the tween's state if the tween is still active; returns the handle for chaining.
  template <class Fn>
  TweenHandle change(Fn&& fn) const;
  TweenManager* manager_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace eng
