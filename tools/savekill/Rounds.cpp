/*
 * Runs one kill round at a time: resets the shared progress, forks a writer, kills it at a drawn
 * moment, then compares the record found in the folder with the numbers the writer last reported.
 * The record found becomes the starting point of the next round. Start and save times measured in
 * one round set the range of the delays drawn in later ones.
 */
#include "Rounds.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "Inspect.h"
#include "Records.h"
#include "Writer.h"

namespace savekill {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

constexpr auto kPoll = microseconds(20);
// Counted from the fork, so both waits of a round share it.
constexpr auto kPatience = std::chrono::seconds(20);

std::string exitText(int status) {
  if (WIFEXITED(status)) return "exited with code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("died of ") + strsignal(WTERMSIG(status));
  return "ended with status " + std::to_string(status);
}

}  // namespace

Rounds::Rounds(std::string contentDir, std::string dataDir, uint32_t seed, bool torn)
    : contentDir_(std::move(contentDir)), dataDir_(std::move(dataDir)), torn_(torn), random_(seed) {}

// Draws from 0 to `longest`, but from a range of at least 50 microseconds. The range follows
// measured times, so the same seed need not give the same moments.
microseconds Rounds::pick(microseconds longest) {
  return microseconds(std::uniform_int_distribution<long>(0, std::max<long>(longest.count(), 50))(random_));
}

template <class Done>
std::string Rounds::waitFor(pid_t writer, Done done) {
  Progress& p = *progress_;
  int lastBegun = p.begun;
  Clock::time_point lastBegunAt = Clock::now();
  while (!done()) {
    int status = 0;
    // WNOHANG only looks; a match means the writer has ended and is now reaped.
    if (::waitpid(writer, &status, WNOHANG) == writer)
      return "the writer " + exitText(status) + " on its own";
    const Clock::time_point now = Clock::now();
    if (now - forked_ > kPatience) return "the writer took more than 20 s";
    if (int begun = p.begun; begun != lastBegun) {
      // One save lasts from one begun number to the next; the first one seen may have begun earlier.
      if (p.ready && begun == lastBegun + 1) {
        auto sample = std::chrono::duration_cast<microseconds>(now - lastBegunAt);
        // The newest sample weighs a quarter: an average of 3000 and a sample of 5000 give 3500.
        saveTime_ = (3 * saveTime_ + sample) / 4;
      }
      lastBegun = begun;
      lastBegunAt = now;
    }
    std::this_thread::sleep_for(kPoll);
  }
  return {};
}

std::string Rounds::killAtRandomMoment(pid_t writer) {
  Progress& p = *progress_;
  std::string failure;
  // About one writer in eight dies while it starts, the others within one of their first three saves,
  // or just after it.
  if (std::uniform_int_distribution<int>(0, 7)(random_) == 0) {
    std::this_thread::sleep_for(pick(startTime_));
  } else {
    const int saves = std::uniform_int_distribution<int>(0, 2)(random_);
    failure = waitFor(writer, [&] { return p.ready.load(); });
    if (failure.empty()) {
      startTime_ = std::chrono::duration_cast<microseconds>(Clock::now() - forked_);
      // A writer that started with record 7 and drew 2 is let go on until it begins record 10.
      const int target = p.readAtStart + 1 + saves;
      failure = waitFor(writer, [&] { return p.begun >= target; });
    }
    // The extra quarter lets some kills fall just after the save instead of within it.
    if (failure.empty()) std::this_thread::sleep_for(pick(saveTime_ * 5 / 4));
  }
  ::kill(writer, SIGKILL);
  int status = 0;
  // If waitFor has already reaped the writer, this wait fails, and the reason found there is the
  // one to report.
  if (::waitpid(writer, &status, 0) != writer)
    return failure.empty() ? std::string("cannot wait for the writer: ") + std::strerror(errno) : failure;
  // A writer that ended by itself before the signal came is a failure, not a kill.
  if (failure.empty() && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
    failure = "the writer " + exitText(status) + " on its own";
  return failure;
}

std::string Rounds::run(int& current, Tally& tally) {
  Progress& p = *progress_;
  // Reset before the fork, or the values of the last writer would pass for this one's.
  p.ready = false;
  p.readAtStart = -1;
  p.finished = current;
  p.begun = current < 0 ? 0 : current;  // on a new device the writer's first read writes record 0

  const pid_t parent = ::getpid();
  forked_ = Clock::now();
  const pid_t writer = ::fork();
  if (writer < 0) return std::string("cannot fork: ") + std::strerror(errno);
  // The child never comes back from runWriter, so only the parent goes on below.
  if (writer == 0) runWriter(contentDir_, dataDir_, p, parent, torn_);
  if (std::string failure = killAtRandomMoment(writer); !failure.empty()) return failure;
  ++tally.kills;

  // The writer is gone, so what it said last is final.
  const int begun = p.begun, finished = p.finished, readAtStart = p.readAtStart;
  const bool started = p.ready;
  // Ready is stored last, so readAtStart is valid once it is set. With no record before, the
  // writer must have started with 0.
  if (started && readAtStart != std::max(current, 0))
    return "the writer started with " + describeRecord(readAtStart) + " while " + describeRecord(current) +
           " was on disk";

  const Inspection seen = inspect(contentDir_, dataDir_);
  if (!seen.failure.empty()) return seen.failure;
  // With 9 finished and 11 begun, finding 9, 10 or 11 is right; 8 is a lost save and 12 was never
  // begun.
  if (seen.found < finished || seen.found > begun)
    return "found " + describeRecord(seen.found) + " after " + describeRecord(finished) +
           " was known to be on disk" +
           (begun != finished ? " and the saves up to " + describeRecord(begun) + " were under way" : "");

  if (!started)
    ++tally.duringStart;
  else if (begun == finished)
    ++tally.between;
  else if (seen.found == finished)
    ++tally.old;
  else
    ++tally.landed;
  // Counts only saves known to be on disk: started at 6 and finished 9 adds 3.
  if (started) tally.saves += finished - readAtStart;
  current = seen.found < 0 ? 0 : seen.found;  // without a record, the game's start wrote the first-run one
  return {};
}

}  // namespace savekill
