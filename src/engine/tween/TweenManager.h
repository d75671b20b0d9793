#pragma once
// STUB (to be replaced by the tween implementation): the interface the runtime relies on.
namespace eng {
class Runtime;
class TweenManager {
 public:
  explicit TweenManager(Runtime& runtime) : runtime_(runtime) {}
  ~TweenManager();
  // Advances every running tween; time-scale-independent tweens use unscaledDelta.
  void tick(float delta, float unscaledDelta);

 private:
  Runtime& runtime_;
};
}  // namespace eng
