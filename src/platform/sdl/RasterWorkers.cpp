/*
 * Runs picture jobs on background threads, or on the thread that asks for the result if no worker
 * has begun. A submitted job is a shared ticket that goes from Queued to Running to Done, with
 * each change made under mutex_. Workers sleep on wake_ and serve the ticket queue before the idle
 * jobs, which only fill the disk cache; threads waiting for a result sleep on done_. The lock is
 * released while a picture is made, so the queues stay usable meanwhile.
 */
#include "platform/sdl/RasterWorkers.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include "platform/sdl/PictureRaster.h"

namespace platform {

// The state and result are guarded by the workers' mutex_. The job is read without it, which works
// because it does not change once the ticket is queued.
struct RasterWorkers::Pending {
  enum class State { Queued, Running, Done };
  RasterJob job;
  State state = State::Queued;
  RasterResult result;
};

RasterWorkers::RasterWorkers(RasterCache cache, unsigned threads) : cache_(std::move(cache)) {
  for (unsigned i = 0; i < threads; ++i)
    threads_.emplace_back([this, first = i == 0] {
      // The disk cache is kept to its size off the main thread, before this run adds to it.
      if (first) cache_.prune(RasterCache::kDefaultBudget);
      work();
    });
}

// Jobs not yet started are dropped, but a running one is finished, so the joins can take as long
// as a picture does.
RasterWorkers::~RasterWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
    idle_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

unsigned RasterWorkers::defaultThreads() {
  // The cores this process may use, which taskset or a container may make fewer than the machine's.
  cpu_set_t set;
  unsigned cores = sched_getaffinity(0, sizeof set, &set) == 0 ? unsigned(CPU_COUNT(&set))
                                                               : std::thread::hardware_concurrency();
  // One core gives 1 worker, four give 3 and sixteen give 8; an unknown count of 0 also gives 1.
  return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 8u);
}

RasterWorkers::Ticket RasterWorkers::submit(RasterJob job, bool urgent) {
  auto ticket = std::make_shared<Pending>();
  ticket->job = std::move(job);
  {
    std::lock_guard lock(mutex_);
    if (urgent)
      queue_.push_front(ticket);
    else
      queue_.push_back(ticket);
  }
  wake_.notify_one();
  return ticket;
}

void RasterWorkers::warm(RasterJob job) {
  {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(job));
  }
  wake_.notify_one();
}

bool RasterWorkers::ready(const Ticket& ticket) const {
  std::lock_guard lock(mutex_);
  return ticket->state == Pending::State::Done;
}

void RasterWorkers::hurry(const Ticket& ticket) {
  std::lock_guard lock(mutex_);
  // Putting a running or finished job back in the queue would make a worker do it again.
  if (ticket->state != Pending::State::Queued) return;
  std::erase(queue_, ticket);
  queue_.push_front(ticket);
}

void RasterWorkers::cancel(const Ticket& ticket) {
  std::lock_guard lock(mutex_);
  // The state stays Queued, so a later take would still make the picture on the calling thread.
  if (ticket->state == Pending::State::Queued) std::erase(queue_, ticket);
}

RasterResult RasterWorkers::take(const Ticket& ticket) {
  std::unique_lock lock(mutex_);
  if (ticket->state == Pending::State::Queued) {
    // Nobody has started it: waiting for a worker would only add the queue's wait.
    std::erase(queue_, ticket);
    // Set before unlocking, so that a hurry from another thread cannot queue the job again while
    // it is made here.
    ticket->state = Pending::State::Running;
    lock.unlock();
    RasterResult result = run(cache_, ticket->job);
    lock.lock();
    ticket->state = Pending::State::Done;
    ticket->result = std::move(result);
  }
  done_.wait(lock, [&] { return ticket->state == Pending::State::Done; });
  // The result is moved out, so the pixels can be taken from a ticket once.
  return std::move(ticket->result);
}

void RasterWorkers::work() {
  // Below the drawing thread: on a machine with few cores the frames come first.
  setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 5);
  for (;;) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty() || !idle_.empty(); });
    if (stopping_) return;
    if (queue_.empty()) {
      RasterJob job = std::move(idle_.front());
      idle_.pop_front();
      lock.unlock();
      // Without a cache there is nowhere to keep the pixels, so the job is simply dropped.
      if (cache_.enabled()) run(cache_, job);  // a cache hit only reads the entry
      continue;
    }
    Ticket ticket = queue_.front();
    queue_.pop_front();
    ticket->state = Pending::State::Running;
    lock.unlock();
    RasterResult result = run(cache_, ticket->job);
    lock.lock();
    ticket->result = std::move(result);
    ticket->state = Pending::State::Done;
    lock.unlock();
    // Waiters for different tickets share done_, so all are woken and each checks its own ticket.
    done_.notify_all();
  }
}

// Touches no members, so workers and waiting threads can call it without the lock. The key holds a
// hash of the file's content, so an edited picture misses its old entry and is drawn again.
RasterResult RasterWorkers::run(const RasterCache& cache, const RasterJob& job) {
  RasterResult out;
  std::optional<uint64_t> content = cache.enabled() ? hashFile(job.file) : std::nullopt;
  RasterKey key{content.value_or(0), job.fullSize, job.offset, job.size, job.scale};
  // With no content hash the key is not used, for reading or writing; rasterisePicture then tries
  // the file itself and reports why it fails.
  if (content) {
    out.image = cache.read(key);
    out.fromCache = out.image.has_value();
  }
  if (!out.image) {
    out.image = rasterisePicture(job.file, job.fullSize, job.offset, job.size, out.error);
    if (out.image && content) cache.write(key, *out.image);
  }
  // Worked out afresh for cached pictures too, since the cache file does not store it.
  if (out.image)
    out.opaque = std::all_of(out.image->pixels.begin(), out.image->pixels.end(),
                             [](uint32_t p) { return (p >> 24) == 255; });
  return out;
}

}  // namespace platform
