#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "Progress.h"

namespace savekill {

// How the writers died, over all rounds.
struct Tally {
  int kills = 0;
  int duringStart = 0;  // before the writer had read its record
  int between = 0;      // with no save under way: the record is the last one saved
  int old = 0;          // during saves of which none had landed: the record known to be on disk
  int landed = 0;       // during saves of which one had landed: a newer record
  long saves = 0;       // saves that returned
};

// The rounds on one data folder: each forks a writer, kills it at a moment drawn from the seed, and
// checks the folder. The moment is drawn within the writer's start, or within one of its first saves
// (measured as the rounds go, so a slow build, under sanitizers, is cut as often mid-save as a fast one).
class Rounds {
 public:
  Rounds(std::string contentDir, std::string dataDir, uint32_t seed, bool torn);

  // `current` is the number of the record on disk before the round (-1: none) and becomes the one after
  // it. Returns why the round failed, or an empty text.
  std::string run(int& current, Tally& tally);

 private:
  // Waits for the moment, then kills the writer; returns why that could not be done, or an empty text.
  std::string killAtRandomMoment(pid_t writer);
  // Waits until `done` holds, measuring saves meanwhile; fails when the writer dies or takes too long.
  template <class Done>
  std::string waitFor(pid_t writer, Done done);
  std::chrono::microseconds pick(std::chrono::microseconds longest);

  std::string contentDir_, dataDir_;
  bool torn_;
  std::mt19937 random_;
  SharedProgress progress_;
  std::chrono::steady_clock::time_point forked_;
  std::chrono::microseconds startTime_{2000};  // how long the last writer took to read its record
  std::chrono::microseconds saveTime_{3000};   // how long a save takes, a running average
};

}  // namespace savekill
