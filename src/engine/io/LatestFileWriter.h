#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace eng {

// Writes one file on a worker thread of its own, so that the caller never waits for the disk. Each
// submit hands over the file's whole new text; a text whose write has not begun yet is replaced by a
// newer one, so the newest text always wins and the disk is never asked for more than it can take.
// Every write is atomic (writeFileAtomically): the file on disk is always one whole text.
//
// The worker starts with the first submit. flush() and the destructor wait for the newest text to be
// on disk, so nothing handed over is lost when the owner goes.
class LatestFileWriter {
 public:
  explicit LatestFileWriter(std::string path);
  ~LatestFileWriter();
  LatestFileWriter(const LatestFileWriter&) = delete;
  LatestFileWriter& operator=(const LatestFileWriter&) = delete;

  void submit(std::string text);
  // Waits until every text submitted so far is written (or its write has failed).
  void flush();
  // What went wrong in the writes since the last call, one line each: the worker leaves the telling to
  // the owner's thread.
  std::vector<std::string> takeFailures();
  // Runs on the worker once a temporary file is complete; false abandons that write (for tests).
  void setBeforeReplace(std::function<bool()> hook);

 private:
  void work();

  const std::string path_;
  std::mutex mutex_;
  std::condition_variable wake_;  // a text is pending, or the writer stops
  std::condition_variable idle_;  // nothing pending and nothing being written
  std::optional<std::string> pending_;
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<std::string> failures_;
  std::function<bool()> beforeReplace_;
  std::thread worker_;
};

}  // namespace eng
