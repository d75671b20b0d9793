/*
 * Runs coroutines across frames, each held in a reusable task slot. start() runs a routine at once
 * up to its first wait; afterRun() then either finishes the task or files the wait in a queue,
 * from which tick() or tickEndOfFrame() later resumes it. Queues hold slot and serial pairs
 * instead of pointers, so ending a task leaves its entry behind to be recognised as stale and
 * skipped. Resuming a routine, testing a condition or destroying a frame can call back into the
 * scheduler, so state is settled before such calls and checked again after them.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {
constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();
// Below this many stale entries a heap is not worth rebuilding.
constexpr size_t kPruneThreshold = 1024;

// Later due times sink; equal due times keep the order in which the waits began.
bool later(double dueA, uint64_t serialA, double dueB, uint64_t serialB) {
  // The standard heap functions put the greatest item on top, so "later" as the ordering brings
  // the earliest there. With dues 5.0, 3.0 and 3.0 and serials 1, 2 and 4, serial 2 comes out
  // first, then 4, then 1.
  return dueA != dueB ? dueA > dueB : serialA > serialB;
}
}  // namespace

struct RoutineScheduler::Task {
  uint32_t slot = 0;
  // Starts at 1 so that even the handle of slot 0 is non-zero, zero being the empty handle.
  uint32_t generation = 1;
  bool inUse = false;
  bool running = false;        // being resumed (or its condition tested) right now
  bool stopRequested = false;  // stopped while running: ends at its next wait
  Queue queue = Queue::None;   // where its current wait is filed
  uint64_t serial = 0;         // serial of its current wait
  Routine routine;             // owns the outermost frame (and through it the nested ones)
  detail::WaitRequest wait;
  Component* owner = nullptr;
  ObjectId ownerId;
  uint32_t prevOwned = kNoSlot, nextOwned = kNoSlot;
};

// ---- heap

void RoutineScheduler::TimerHeap::push(Timed t) {
  items.push_back(t);
  std::push_heap(items.begin(), items.end(), [](const Timed& a, const Timed& b) {
    return later(a.due, a.entry.serial, b.due, b.entry.serial);
  });
}

RoutineScheduler::Timed RoutineScheduler::TimerHeap::pop() {
  std::pop_heap(items.begin(), items.end(), [](const Timed& a, const Timed& b) {
    return later(a.due, a.entry.serial, b.due, b.entry.serial);
  });
  Timed t = items.back();
  items.pop_back();
  return t;
}

// ---- life of a task

RoutineScheduler::RoutineScheduler(Runtime& runtime) : runtime_(runtime) {}

RoutineScheduler::~RoutineScheduler() {
  // Goes by index because finish() destroys frames, whose destructors may start routines and so
  // grow tasks_.
  for (size_t i = 0; i < tasks_.size(); ++i)
    if (tasks_[i]->inUse) finish(*tasks_[i]);
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
  if (routine.done()) return {};
  if (owner.isDestroyed() || !owner.node().activeInHierarchy()) {
    runtime_.log().error("a routine cannot start on " + owner.node().path() + " (" + owner.type().name +
                         "): the component is inactive or destroyed");
    return {};
  }
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(tasks_.size());
    // Tasks are allocated one by one so that their addresses hold when tasks_ grows: promises keep
    // a pointer to the wait inside the task, and callers up the stack hold references.
    tasks_.push_back(std::make_unique<Task>());
    tasks_.back()->slot = slot;
  }
  Task& t = *tasks_[slot];
  t.inUse = true;
  t.running = false;
  t.stopRequested = false;
  t.queue = Queue::None;
  t.routine = std::move(routine);
  t.wait = {};
  t.wait.leaf = t.routine.handle();
  // Must be set before the first resume. Nested routines copy this pointer when awaited, so the
  // innermost wait always lands in this task.
  t.routine.handle().promise().wait = &t.wait;
  t.owner = &owner;
  t.ownerId = owner.id();
  linkOwner(t, slot);
  ++liveTasks_;

  // Made before resume(), because the routine may finish in there and finish() changes the
  // generation. Generation 1 in slot 3 gives 4294967296 + 3 = 4294967299.
  RoutineHandle handle{(uint64_t(t.generation) << 32) | slot};
  resume(t);
  return handle;
}

void RoutineScheduler::stop(RoutineHandle handle) {
  Task* t = find(handle);
  if (!t) return;
  // A frame that is executing must not be destroyed, so a running task is only marked, and
  // afterRun() or pollConditions() ends it.
  if (t->running)
    t->stopRequested = true;
  else
    finish(*t);
}

void RoutineScheduler::stopOwnedBy(const Component& owner) {
  auto it = ownerHeads_.find(owner.id());
  if (it == ownerHeads_.end()) return;
  // Collect first: ending a routine destroys its frame, whose destructors may start or stop others.
  std::vector<std::pair<uint32_t, uint32_t>> owned;  // slot, generation
  for (uint32_t s = it->second; s != kNoSlot; s = tasks_[s]->nextOwned)
    owned.emplace_back(s, tasks_[s]->generation);
  for (auto [slot, generation] : owned) {
    Task& t = *tasks_[slot];
    // An earlier finish() in this loop may have ended this task, and its slot may already hold
    // another routine.
    if (!t.inUse || t.generation != generation) continue;
    if (t.running)
      t.stopRequested = true;
    else
      finish(t);
  }
}

RoutineScheduler::Task* RoutineScheduler::find(RoutineHandle handle) const {
  uint32_t slot = static_cast<uint32_t>(handle.value & 0xffffffffu);
  uint32_t generation = static_cast<uint32_t>(handle.value >> 32);
  if (!handle || slot >= tasks_.size()) return nullptr;
  Task* t = tasks_[slot].get();
  // A task marked to stop already counts as gone, so a second stop() does nothing.
  return t->inUse && t->generation == generation && !t->stopRequested ? t : nullptr;
}

bool RoutineScheduler::isCurrent(const Queued& q) const {
  if (q.slot >= tasks_.size()) return false;
  const Task& t = *tasks_[q.slot];
  // Each wait gets a new serial and finish() resets it to 0, so an entry from an earlier wait or
  // an earlier user of the slot does not match.
  return t.inUse && t.serial == q.serial;
}

bool RoutineScheduler::ownerCanRun(const Task& t) const {
  // Checked through the registry, so that an owner deleted without notice is never touched.
  if (runtime_.registry().resolve(t.ownerId) != static_cast<const Object*>(t.owner)) return false;
  return !t.owner->isDestroyed() && t.owner->node().activeInHierarchy();
}

void RoutineScheduler::resume(Task& t) {
  t.running = true;
  // Cleared before resuming so that afterRun() can tell whether the routine began a new wait or
  // suspended on something else.
  t.wait.kind = detail::WaitKind::None;
  std::coroutine_handle<> leaf = std::exchange(t.wait.leaf, {});
  leaf.resume();
  afterRun(t);
}

void RoutineScheduler::afterRun(Task& t) {
  t.running = false;
  Routine::Handle root = t.routine.handle();
  // Tested before the stop request, so an exception is still reported when the routine was also
  // told to stop.
  if (root.done()) {
    if (root.promise().error) reportError(t, root.promise().error);
    finish(t);
  } else if (t.stopRequested || !ownerCanRun(t)) {
    finish(t);
  } else if (t.wait.kind == detail::WaitKind::None) {
    runtime_.log().error("a routine suspended outside a wait and was stopped");
    finish(t);
  } else {
    enqueue(t);
  }
}

void RoutineScheduler::enqueue(Task& t) {
  const Time& time = runtime_.time();
  // The frame number lets the per-frame steps hold back waits that began in the current frame,
  // even a wait of zero seconds.
  Queued q{t.slot, ++lastSerial_, time.frameCount};
  t.serial = q.serial;
  switch (t.wait.kind) {
    case detail::WaitKind::Seconds:
      seconds_.push({time.time + t.wait.seconds, q});
      t.queue = Queue::Seconds;
      break;
    case detail::WaitKind::RealSeconds:
      realSeconds_.push({time.unscaledTime + t.wait.seconds, q});
      t.queue = Queue::RealSeconds;
      break;
    case detail::WaitKind::Frames:
      // A one-frame wait goes to a plain list, already in serial order, and spares the heap.
      // Longer ones are filed by target frame: 3 frames from frame 10 are due at 13.
      if (t.wait.frames == 1) {
        nextFrame_.push_back(q);
        t.queue = Queue::NextFrame;
      } else {
        frames_.push({double(time.frameCount + t.wait.frames), q});
        t.queue = Queue::Frames;
      }
      break;
    case detail::WaitKind::EndOfFrame:
      endOfFrame_.push_back(q);
      t.queue = Queue::EndOfFrame;
      break;
    case detail::WaitKind::Until:
    case detail::WaitKind::While:
      conditions_.push_back(q);
      t.queue = Queue::Condition;
      break;
    case detail::WaitKind::None:
      break;
  }
}

void RoutineScheduler::finish(Task& t) {
  // Worked out first, as the queue field is reset below.
  TimerHeap* heap = t.queue == Queue::Seconds       ? &seconds_
                    : t.queue == Queue::RealSeconds ? &realSeconds_
                    : t.queue == Queue::Frames      ? &frames_
                                                    : nullptr;
  // Needs ownerId and the links, so it comes before they are cleared.
  unlinkOwner(t, t.slot);
  // Move the frames and the condition out and let them die last: their destructors may call back.
  Routine dying = std::move(t.routine);
  std::function<bool()> condition = std::move(t.wait.condition);
  t.wait = {};
  t.inUse = false;
  t.running = false;
  t.stopRequested = false;
  t.queue = Queue::None;
  t.serial = 0;
  t.owner = nullptr;
  t.ownerId = {};
  // Makes old handles to this slot invalid. Zero is skipped on wrap-around, since with slot 0 it
  // would form the empty handle.
  if (++t.generation == 0) t.generation = 1;
  freeSlots_.push_back(t.slot);
  --liveTasks_;
  if (heap) {
    // The entry stays in the heap and is only counted. resumeQueued() sets the queue to None
    // beforehand, so an entry already taken out is not counted there.
    ++heap->stale;
    pruneIfStale(*heap);
  }
}

void RoutineScheduler::pruneIfStale(TimerHeap& heap) {
  // Rebuilds only when stale entries reach both the threshold and half of the heap: 1024 stale of
  // 2000 triggers it, 1024 of 3000 does not. This keeps the linear cost rare.
  if (heap.stale < kPruneThreshold || heap.stale * 2 < heap.items.size()) return;
  std::erase_if(heap.items, [&](const Timed& t) { return !isCurrent(t.entry); });
  // Erasing from the middle breaks the heap order, which has to be restored before the next push
  // or pop.
  std::make_heap(heap.items.begin(), heap.items.end(), [](const Timed& a, const Timed& b) {
    return later(a.due, a.entry.serial, b.due, b.entry.serial);
  });
  heap.stale = 0;
}

void RoutineScheduler::reportError(const Task& t, std::exception_ptr error) {
  std::string what = "an unknown exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::string owner = "a deleted component";
  if (runtime_.registry().resolve(t.ownerId) == static_cast<const Object*>(t.owner))
    owner = t.owner->node().path() + " (" + t.owner->type().name + ")";
  runtime_.log().error("routine of " + owner + " failed: " + what);
}

// ---- owners

void RoutineScheduler::linkOwner(Task& t, uint32_t slot) {
  // New tasks go to the front of their owner's list, so stopOwnedBy() meets the newest first. The
  // links are slot numbers, with kNoSlot at both ends.
  auto [it, added] = ownerHeads_.try_emplace(t.ownerId, kNoSlot);
  t.prevOwned = kNoSlot;
  t.nextOwned = it->second;
  if (it->second != kNoSlot) tasks_[it->second]->prevOwned = slot;
  it->second = slot;
}

void RoutineScheduler::unlinkOwner(Task& t, uint32_t slot) {
  if (t.prevOwned != kNoSlot) {
    tasks_[t.prevOwned]->nextOwned = t.nextOwned;
  } else if (t.nextOwned != kNoSlot) {
    ownerHeads_[t.ownerId] = t.nextOwned;
  } else {
    // The last task of an owner takes the map entry with it, so no entry has an empty list.
    ownerHeads_.erase(t.ownerId);
  }
  if (t.nextOwned != kNoSlot) tasks_[t.nextOwned]->prevOwned = t.prevOwned;
  t.prevOwned = t.nextOwned = kNoSlot;
}

// ---- the frame

void RoutineScheduler::takeDue(TimerHeap& heap, double now, int64_t frame) {
  notYet_.clear();
  while (!heap.empty() && heap.top().due <= now) {
    Timed t = heap.pop();
    if (!isCurrent(t.entry)) {
      if (heap.stale) --heap.stale;
    } else if (t.entry.frame >= frame) {
      notYet_.push_back(t);  // begun in this frame: first tested in the next one
    } else {
      due_.push_back(t);
    }
  }
  // Put back after the loop; pushed inside it, they would still be due and be popped again without
  // end.
  for (const Timed& t : notYet_) heap.push(t);
}

void RoutineScheduler::takeNextFrame(int64_t frame) {
  // The list is in the order the waits began, so those begun before this frame form its front.
  nextFrameScratch_.swap(nextFrame_);
  nextFrame_.clear();
  size_t firstNotDue = 0;
  for (const Queued& q : nextFrameScratch_) {
    if (q.frame >= frame) break;
    if (isCurrent(q)) due_.push_back({double(frame), q});
    ++firstNotDue;
  }
  // Keeps the waits begun in this frame, still in order, for the next one.
  nextFrame_.assign(nextFrameScratch_.begin() + firstNotDue, nextFrameScratch_.end());
  nextFrameScratch_.clear();
}

void RoutineScheduler::resumeQueued(const Queued& q) {
  // Checked again at this point because a routine resumed earlier in the same batch may have
  // stopped this one.
  if (!isCurrent(q)) return;
  Task& t = *tasks_[q.slot];
  t.queue = Queue::None;
  if (!ownerCanRun(t)) {
    finish(t);
    return;
  }
  resume(t);
}

void RoutineScheduler::tick() {
  const Time& time = runtime_.time();
  const int64_t frame = time.frameCount;
  // Due entries are gathered from all the timed queues before any routine runs, so waits begun by
  // the resumed routines are filed for later and do not disturb this list.
  due_.clear();
  takeDue(seconds_, time.time, frame);
  takeDue(realSeconds_, time.unscaledTime, frame);
  takeDue(frames_, double(frame), frame);
  takeNextFrame(frame);
  // Routines whose waits end in the same frame continue in the order in which they began waiting.
  auto bySerial = [](const Timed& a, const Timed& b) { return a.entry.serial < b.entry.serial; };
  if (!std::is_sorted(due_.begin(), due_.end(), bySerial)) std::sort(due_.begin(), due_.end(), bySerial);
  for (const Timed& d : due_) resumeQueued(d.entry);
  due_.clear();
  pollConditions(frame);
}

void RoutineScheduler::pollConditions(int64_t frame) {
  std::vector<Queued> polling;
  polling.swap(conditions_);  // conditions begun while polling go to the new list
  std::vector<Queued> kept;
  for (const Queued& q : polling) {
    if (!isCurrent(q)) continue;
    Task& t = *tasks_[q.slot];
    if (q.frame >= frame) {
      // Stays unpolled until the next frame, because WaitUntil and WaitWhile have just tested it
      // themselves before suspending.
      kept.push_back(q);
      continue;
    }
    if (!ownerCanRun(t)) {
      t.queue = Queue::None;
      finish(t);
      continue;
    }
    bool holds = false;
    t.running = true;  // the condition may stop this very routine: defer that
    try {
      holds = t.wait.condition();
    } catch (...) {
      t.running = false;
      // A condition that throws ends its routine with an error line; the exception is not passed
      // into the coroutine.
      reportError(t, std::current_exception());
      t.queue = Queue::None;
      finish(t);
      continue;
    }
    t.running = false;
    if (t.stopRequested) {
      t.queue = Queue::None;
      finish(t);
      continue;
    }
    // When the condition returns true, an Until wait is over and a While wait goes on.
    bool over = t.wait.kind == detail::WaitKind::Until ? holds : !holds;
    if (!over) {
      kept.push_back(q);
      continue;
    }
    t.queue = Queue::None;
    t.wait.condition = nullptr;
    resume(t);
  }
  // Waits begun during polling have higher serials, so appending them keeps the list in the order
  // of beginning.
  kept.insert(kept.end(), conditions_.begin(), conditions_.end());
  conditions_.swap(kept);
}

void RoutineScheduler::tickEndOfFrame() {
  std::vector<Queued> waiting;
  waiting.swap(endOfFrame_);  // a routine that waits for the end of the frame again gets the next one
  // No frame test here, unlike in tick(): a wait begun earlier in this frame ends in this same
  // frame.
  for (const Queued& q : waiting) resumeQueued(q);
}

}  // namespace eng
