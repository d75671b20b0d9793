#pragma once
#include <sys/mman.h>

#include <atomic>
#include <new>
#include <stdexcept>

namespace savekill {

// What the writing process tells the one that kills it, in memory both share. The writer stores `begun`
// before it asks the game to save a record, and `finished` once a record is known to be on disk (the
// game's store writes in the background; the writer waits for it every few saves). Whenever the writer
// dies, the record on disk must be one from number `finished` to number `begun`: the store writes them in
// order, the newest it has been given winning. -1 stands for no record at all.
struct Progress {
  std::atomic<int> begun{-1};
  std::atomic<int> finished{-1};
  std::atomic<int> readAtStart{-1};  // the record the writer found when it started
  std::atomic<bool> ready{false};    // the writer has read its record and is saving
  static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
                "shared between processes, so the atomics must not hide a lock");
};

// One Progress in an anonymous shared mapping, which a forked child shares with its parent.
class SharedProgress {
 public:
  SharedProgress() {
    void* p = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::runtime_error("cannot map memory shared with the writer");
    progress_ = new (p) Progress;
  }
  ~SharedProgress() {
    progress_->~Progress();
    ::munmap(progress_, sizeof(Progress));
  }
  SharedProgress(const SharedProgress&) = delete;
  SharedProgress& operator=(const SharedProgress&) = delete;

  Progress& operator*() { return *progress_; }
  Progress* operator->() { return progress_; }

 private:
  Progress* progress_;
};

}  // namespace savekill
