/*
 * Coroutines that suspend on an engine wait and then call the action, skipping an empty one;
 * parameters are taken by value, so they live on across each suspension.
 */
#include "foundation/DelayToInvoke.h"

namespace game {

eng::Routine DelayToInvoke::DelayToInvokeDo(CallBack<> action, float delaySeconds) {
  co_await eng::WaitSeconds{delaySeconds};
  if (action) action();
}

eng::Routine DelayToInvoke::DelayToInvokeDoEndFrame(CallBack<> action) {
  co_await eng::WaitEndOfFrame{};
  if (action) action();
}

eng::Routine DelayToInvoke::DelayToInvokeFrame(CallBack<> action, int frameCount) {
  int counted = 0;
  while (counted < frameCount) {
    co_await eng::WaitFrames{1};
    ++counted;
  }
  if (action) action();
}

}  // namespace game
