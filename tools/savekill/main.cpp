// savekill [--rounds N] [--seed S] [--content DIR] [--dir DIR] [--torn]
//
// Each round forks a writer that starts the game's runtime on one data folder and saves record after
// record through SaveReadInfo, kills it with SIGKILL at a random moment (from the seed), and then, with
// the writer gone, checks the folder the way the game starts: the file parses, the record parses, and
// it is the last record known to be on disk or one saved after it, up to the one being saved when the
// writer died (the game's store writes in the background); never a mix of two, never an older one,
// never none. Prints one summary line; on a failure names the round,
// keeps the folder and exits 1. Exit 2 on bad usage. --torn replaces the game's save by one that
// overwrites the file in place, to show that the checks catch it.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Inspect.h"
#include "Records.h"
#include "Rounds.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  int rounds = 200;
  uint32_t seed = 1;
  std::string contentDir = DOLLHOUSE_CONTENT_DIR;
  std::string dataDir;  // a fresh temporary folder when empty
  bool torn = false;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--torn") {
      o.torn = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (arg == "--rounds")
      o.rounds = std::atoi(value);
    else if (arg == "--seed")
      o.seed = static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
    else if (arg == "--content")
      o.contentDir = value;
    else if (arg == "--dir")
      o.dataDir = value;
    else
      return false;
  }
  return o.rounds > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: savekill [--rounds N] [--seed S] [--content DIR] [--dir DIR] [--torn]\n");
    return 2;
  }
  const bool ownDir = o.dataDir.empty();
  int current = -1;  // the record on disk
  if (ownDir) {
    std::string pattern = (fs::temp_directory_path() / "savekill-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      std::perror("savekill: cannot make a data folder");
      return 2;
    }
    o.dataDir = pattern;
  } else {
    // A given folder may hold a record of ours from an earlier run, and nothing else.
    fs::create_directories(o.dataDir);
    savekill::Inspection before = savekill::inspect(o.contentDir, o.dataDir);
    if (!before.failure.empty()) {
      std::fprintf(stderr, "savekill: %s: %s\n", o.dataDir.c_str(), before.failure.c_str());
      return 2;
    }
    current = before.found < 0 ? 0 : before.found;
  }

  savekill::Rounds rounds(o.contentDir, o.dataDir, o.seed, o.torn);
  savekill::Tally tally;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 1; round <= o.rounds; ++round) {
    const std::string failure = rounds.run(current, tally);
    if (failure.empty()) continue;
    // A torn run is meant to fail; its folder would show nothing new.
    const bool keep = !ownDir || !o.torn;
    std::printf("savekill: FAIL in round %d (seed %u): %s%s%s\n", round, o.seed, failure.c_str(),
                keep ? "; the data folder is kept: " : "", keep ? o.dataDir.c_str() : "");
    if (!keep) fs::remove_all(o.dataDir);
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "savekill: %d rounds, %d kills (%d while starting, %d between saves, %d during a save: %d old, %d "
      "new), "
      "%ld saves, last %s, %.1f s, seed %u: all good\n",
      o.rounds, tally.kills, tally.duringStart, tally.between, tally.old + tally.landed, tally.old,
      tally.landed, tally.saves, savekill::describeRecord(current).c_str(), seconds, o.seed);
  if (ownDir) fs::remove_all(o.dataDir);
  return 0;
}
