#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace eng {

class Runtime;
class Component;

// Runs the routines of every component. A routine belongs to the component that started it and stops
// (its frame destroyed, never resumed again) when that component's node is deactivated or the
// component is destroyed, or when it is stopped by its handle.
//
// Timed waits sit in min-heaps (game seconds, real seconds, frames), so a frame costs nothing for
// routines that are still waiting; a wait of one frame goes to a plain list, conditions are polled
// once per frame. A wait begun in a frame is
// first tested in the next frame's step, so a routine that waits in a loop cannot spin in one frame.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Runtime& runtime);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait (a routine without a wait ends in here), then steps
  // it each frame until it ends. A component on an inactive node or already destroyed cannot start a
  // routine: the routine is dropped with a log line and the handle is empty.
  RoutineHandle start(Component& owner, Routine routine);
  // Stops the routine; a handle of a routine that has ended stops nothing. A routine that stops itself
  // (directly or by deactivating its node) runs on to its next wait and ends there.
  void stop(RoutineHandle handle);
  void stopOwnedBy(const Component& owner);
  // Resumes routines whose wait is over: once per frame after the updates...
  void tick();
  // ...and those waiting for the end of the frame.
  void tickEndOfFrame();

  size_t runningCount() const { return liveTasks_; }
  bool isRunning(RoutineHandle handle) const { return find(handle) != nullptr; }

 private:
  struct Task;
  struct Queued {
    uint32_t slot;
    uint64_t serial;  // the task's wait serial when it was queued; a different one means stale
    int64_t frame;    // frame in which the wait began
  };
  struct Timed {
    double due;
    Queued entry;
  };
  // A min-heap of timed waits, ordered by due time and then by the order the waits began.
  struct TimerHeap {
    std::vector<Timed> items;
    size_t stale = 0;  // entries of tasks that stopped or moved on
    void push(Timed t);
    Timed pop();
    bool empty() const { return items.empty(); }
    const Timed& top() const { return items.front(); }
  };
  enum class Queue : uint8_t { None, Seconds, RealSeconds, Frames, NextFrame, EndOfFrame, Condition };

  Task* find(RoutineHandle handle) const;
  bool isCurrent(const Queued& q) const;
  bool ownerCanRun(const Task& task) const;
  // Resumes the task's innermost frame and files its next wait, or ends it.
  void resume(Task& task);
  void afterRun(Task& task);
  void enqueue(Task& task);
  void finish(Task& task);
  void reportError(const Task& task, std::exception_ptr error);
  void takeDue(TimerHeap& heap, double now, int64_t frame);
  void takeNextFrame(int64_t frame);
  void pruneIfStale(TimerHeap& heap);
  void resumeQueued(const Queued& q);
  void pollConditions(int64_t frame);
  void linkOwner(Task& task, uint32_t slot);
  void unlinkOwner(Task& task, uint32_t slot);

  Runtime& runtime_;
  std::vector<std::unique_ptr<Task>> tasks_;  // boxed: frames point at their task's wait request
  std::vector<uint32_t> freeSlots_;
  size_t liveTasks_ = 0;
  uint64_t lastSerial_ = 0;
  std::unordered_map<ObjectId, uint32_t> ownerHeads_;  // first task of each owner (an intrusive list)

  TimerHeap seconds_, realSeconds_, frames_;
  std::vector<Queued> nextFrame_;  // WaitFrames{1}, the commonest wait, in the order begun
  std::vector<Queued> nextFrameScratch_;
  std::vector<Queued> conditions_;
  std::vector<Queued> endOfFrame_;
  std::vector<Timed> due_;     // scratch of tick()
  std::vector<Timed> notYet_;  // scratch: waits begun in this frame, put back after the step
};

}  // namespace eng
