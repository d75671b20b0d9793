#pragma once
#include <sys/types.h>

#include <string>

#include "Progress.h"

namespace savekill {

// The writing process, in the forked child: starts the game's runtime on the data folder, reads the
// record through SaveReadInfo as the game does, then saves records with the following numbers through
// SaveReadInfo as fast as it can (every other one as a floor's furniture layout saved by its registry),
// reporting each in `progress`, until it is killed. The store writes in the background as in the game;
// every third save the writer waits until the store is on disk, so the kills find saves queued up behind
// each other as well as single ones. It never returns; it ends itself only on a problem, with an exit
// code from below.
// `parent` is the killing process, taken before the fork.
//
// A torn writer saves the same records, but straight over prefs.json in small pieces, as an unsafe save
// would: a run with it must fail, which shows that the checks see a torn file.
[[noreturn]] void runWriter(const std::string& contentDir, const std::string& dataDir, Progress& progress,
                            pid_t parent, bool torn);

enum WriterExit {
  kWriterUnknownRecord = 3,  // the record read at start is none of ours
  kWriterOrphaned = 4,       // the killing process went away
  kWriterTooLong = 5,        // nobody killed it in time
  kWriterThrew = 6,
};

}  // namespace savekill
