#include "Writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "LayoutSave.h"
#include "Records.h"
#include "engine/core/Runtime.h"
#include "engine/io/Preferences.h"
#include "scenes/SaveReadInfo.h"

namespace savekill {

namespace {

// Long enough for any round, short enough that a lost writer does not linger.
constexpr auto kLongestLife = std::chrono::seconds(60);
// Saves handed to the store before the writer waits for the disk.
constexpr int kSavesPerFlush = 3;

// Overwrites prefs.json in place, a few hundred bytes at a time.
void saveTorn(const std::string& dataDir, const game::MyDataInfo& record) {
  const std::string text = nlohmann::json{{game::SaveReadInfo::kPrefsKey, record.toJsonText()}}.dump();
  const std::string path = dataDir + "/prefs.json";
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot open " + path);
  constexpr size_t kPiece = 256;
  for (size_t at = 0; at < text.size(); at += kPiece)
    if (::write(fd, text.data() + at, std::min(kPiece, text.size() - at)) < 0) break;
  ::close(fd);
}

[[noreturn]] void writeUntilKilled(const std::string& contentDir, const std::string& dataDir,
                                   Progress& progress, bool torn) {
  eng::Runtime rt({contentDir, dataDir, 1});
  rt.log().setEnabled(false);  // errors are still echoed
  rt.createScene("Main");
  game::SaveReadInfo& save = game::SaveReadInfo::Instance(rt);
  LayoutSaver layouts(rt);

  // On a new device this first read writes the first-run record, record 0, itself.
  int n = save.DataInfo().GetInRoom;
  if (save.DataInfo() != recordFor(n)) {
    std::fprintf(stderr, "savekill writer: the saved record is none of ours: %s\n",
                 save.DataInfo().toJsonText().c_str());
    _exit(kWriterUnknownRecord);
  }
  rt.prefs().flush();  // the first-run record, when this read wrote one, is on disk from here on
  progress.readAtStart = n;
  progress.finished = n;
  progress.begun = n;
  progress.ready = true;

  const auto deadline = std::chrono::steady_clock::now() + kLongestLife;
  for (;;) {
    ++n;
    progress.begun = n;
    if (torn) {
      saveTorn(dataDir, recordFor(n));
      progress.finished = n;
    } else {
      // Every other save is a floor's layout being saved, as closing the catalog does.
      if (n % 2 == 0)
        layouts.save(recordFor(n));
      else
        save.CreateJson(recordFor(n));
      if (n % kSavesPerFlush == 0) {
        rt.prefs().flush();
        progress.finished = n;
      }
    }
    if (std::chrono::steady_clock::now() > deadline) _exit(kWriterTooLong);
  }
}

}  // namespace

void runWriter(const std::string& contentDir, const std::string& dataDir, Progress& progress, pid_t parent,
               bool torn) {
  // Die with the killing process rather than write on alone.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) _exit(kWriterOrphaned);
  try {
    writeUntilKilled(contentDir, dataDir, progress, torn);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "savekill writer: %s\n", e.what());
  }
  // _exit, not exit: the parent's state copied into this process must not be torn down here.
  _exit(kWriterThrew);
}

}  // namespace savekill
