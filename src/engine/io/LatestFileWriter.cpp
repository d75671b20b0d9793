/*
 * Passes texts from the submitting thread to one worker through a single slot, pending_, guarded
 * by mutex_ together with the flags, the hook and the failures. submit fills the slot and wakes
 * the worker; work empties it and writes with the mutex released, so a submit need not wait for
 * the disk. Failures gather until the owner takes them.
 */
#include "engine/io/LatestFileWriter.h"

#include <filesystem>
#include <utility>

#include "engine/io/AtomicFile.h"

namespace eng {

LatestFileWriter::LatestFileWriter(std::string path) : path_(std::move(path)) {}

LatestFileWriter::~LatestFileWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();  // the worker writes what is pending before it stops
}

void LatestFileWriter::submit(std::string text) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(text);
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  }
  wake_.notify_one();
}

void LatestFileWriter::flush() {
  std::unique_lock lock(mutex_);
  // Both tests are needed: the slot is already empty while its text is being written.
  idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

std::vector<std::string> LatestFileWriter::takeFailures() {
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

void LatestFileWriter::setBeforeReplace(std::function<bool()> hook) {
  std::lock_guard lock(mutex_);
  beforeReplace_ = std::move(hook);
}

void LatestFileWriter::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) break;  // stopping, and everything is written
    std::string text = std::move(*pending_);
    pending_.reset();
    writing_ = true;
    // Copied under the lock, since setBeforeReplace may change the hook during the write.
    std::function<bool()> hook = beforeReplace_;
    lock.unlock();

    std::string failure;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    if (ec)
      failure = "cannot create the folder of " + path_ + ": " + ec.message();
    else
      failure = writeFileAtomically(path_, text, hook);

    lock.lock();
    writing_ = false;
    if (!failure.empty()) failures_.push_back(std::move(failure));
    // A text submitted during the write keeps flush waiting for that one too.
    if (!pending_) idle_.notify_all();
  }
}

}  // namespace eng
