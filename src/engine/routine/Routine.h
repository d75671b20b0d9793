#pragma once
#include <cassert>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

namespace detail {

enum class WaitKind : uint8_t { None, Seconds, RealSeconds, Frames, EndOfFrame, Until, While };

// What a started routine waits for. The scheduler owns one per started routine; every frame of the
// routine (the outer one and the nested ones it awaits) points at it, and the awaitable that suspends
// the innermost frame fills it in.
struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  int frames = 0;
  std::function<bool()> condition;
  std::coroutine_handle<> leaf;  // the frame to resume when the wait is over
};

}  // namespace detail

// A routine: a lazy C++20 coroutine that runs across frames, started with Component::startRoutine.
//   eng::Routine Lamp::blink() { co_await eng::WaitSeconds{0.2f}; ... }
// It owns its frame and destroys it when it goes away, so a routine that is never started or that is
// stopped half-way simply ends; code after its current wait never runs. Write routines as member
// functions or free functions taking their arguments by value: a capturing lambda coroutine dangles.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    detail::WaitRequest* wait = nullptr;   // set when started; passed on to awaited routines
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      // Symmetric transfer: an awaited routine hands control straight back to the one awaiting it.
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  // False for a default-constructed or moved-from routine.
  bool valid() const { return bool(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // `co_await otherRoutine();` runs the other routine at once and continues when it has finished.
  // An exception it throws comes out of the co_await.
  auto operator co_await() && noexcept {
    struct Awaiter {
      Routine child;
      bool await_ready() const noexcept { return child.done(); }
      std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        promise_type& p = child.handle_.promise();
        p.continuation = parent;
        p.wait = parent.promise().wait;
        return child.handle_;
      }
      void await_resume() {
        if (child.handle_ && child.handle_.promise().error)
          std::rethrow_exception(child.handle_.promise().error);
      }
    };
    return Awaiter{std::move(*this)};
  }

  // For the scheduler.
  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }
  Handle handle_;
};

namespace detail {
inline void requestWait(Routine::Handle h, WaitKind kind) {
  WaitRequest* w = h.promise().wait;
  assert(w && "a routine waits only after it has been started");
  w->kind = kind;
  w->leaf = h;
}
}  // namespace detail

// Waits this many seconds of game time (follows Time::timeScale). The wait is over at the first
// frame, after the one it began in, whose game time has reached the end.
struct WaitSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    detail::requestWait(h, detail::WaitKind::Seconds);
    h.promise().wait->seconds = seconds;
  }
  void await_resume() const noexcept {}
};

// Waits this many real seconds, whatever the time scale.
struct WaitRealSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    detail::requestWait(h, detail::WaitKind::RealSeconds);
    h.promise().wait->seconds = seconds;
  }
  void await_resume() const noexcept {}
};

// Waits n frames: WaitFrames{1} continues in the next frame's routine step. n <= 0 does not wait.
struct WaitFrames {
  int frames = 1;
  bool await_ready() const noexcept { return frames <= 0; }
  void await_suspend(Routine::Handle h) const noexcept {
    detail::requestWait(h, detail::WaitKind::Frames);
    h.promise().wait->frames = frames;
  }
  void await_resume() const noexcept {}
};

// Waits for the end of the current frame: after the updates, routines and tweens, before drawing.
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    detail::requestWait(h, detail::WaitKind::EndOfFrame);
  }
  void await_resume() const noexcept {}
};

// Waits until the condition holds. It is tested at once (no wait when it already holds), then once per
// frame in the routine step, from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) noexcept {
    detail::requestWait(h, detail::WaitKind::Until);
    h.promise().wait->condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

// Waits while the condition holds; tested like WaitUntil.
struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const { return !condition(); }
  void await_suspend(Routine::Handle h) noexcept {
    detail::requestWait(h, detail::WaitKind::While);
    h.promise().wait->condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace eng
