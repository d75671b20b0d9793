#pragma once
#include "engine/routine/Routine.h"
#include "foundation/CallBack.h"

namespace game {

// Delayed calls: each factory returns a routine that waits, then calls `action` once. Run it on the
// component it belongs to (component.startRoutine) or on the shared host (RoutineUtils); it stops
// without calling when its component's node is deactivated or destroyed, or when it is stopped.
struct DelayToInvoke {
  DelayToInvoke() = delete;

  // After `delaySeconds` of game time.
  static eng::Routine DelayToInvokeDo(CallBack<> action, float delaySeconds);
  // At the end of the current frame, after drawing.
  static eng::Routine DelayToInvokeDoEndFrame(CallBack<> action);
  // After `frameCount` frames; at once when frameCount <= 0.
  static eng::Routine DelayToInvokeFrame(CallBack<> action, int frameCount);
};

}  // namespace game
