#pragma once
// STUB (to be replaced by the routine implementation): the interface the runtime relies on.
#include <cstddef>

#include "engine/routine/RoutineHandle.h"

namespace eng {

class Runtime;
class Component;
class Routine;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Runtime& runtime) : runtime_(runtime) {}
  ~RoutineScheduler();
  // Runs the routine at once up to its first wait, then steps it each frame until it ends.
  RoutineHandle start(Component& owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopOwnedBy(const Component& owner);
  // Resumes routines whose wait is over: once per frame after the updates...
  void tick();
  // ...and those waiting for the end of the frame.
  void tickEndOfFrame();
  size_t runningCount() const;

 private:
  Runtime& runtime_;
};

}  // namespace eng
