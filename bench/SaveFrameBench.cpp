// Frames that save the game while another program keeps the disk busy: the longest of 100 frames, each
// saving the whole record as the building does on every arrival. The store writes on its own thread, so
// a frame should never wait for the disk (target: the longest frame below 5 ms). The second case waits
// for each save to be on disk inside its frame, as a store writing on the game thread would: the figure
// the writer thread saves the frame from.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/io/Preferences.h"
#include "scenes/SaveReadInfo.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1 / 60.f;
constexpr int kSaves = 100;

// A folder on the disk the game would write to (not a memory file system such as /tmp may be).
fs::path makeFolder() {
  std::string pattern = (fs::current_path() / "save-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

// Another program writing to the same disk: a few megabytes at a time, each synced.
class BusyDisk {
 public:
  explicit BusyDisk(fs::path file) : file_(std::move(file)), thread_([this] { run(); }) {}
  ~BusyDisk() {
    stop_ = true;
    thread_.join();
    fs::remove(file_);
  }

 private:
  void run() {
    const std::string block(4 << 20, 'x');
    while (!stop_) {
      int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0) return;
      if (::write(fd, block.data(), block.size()) < 0) stop_ = true;
      ::fsync(fd);
      ::close(fd);
    }
  }
  fs::path file_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A record as a child's device holds it after a while: every floor decorated.
game::MyDataInfo decoratedRecord() {
  game::MyDataInfo info = game::MyDataInfo::FirstRun();
  for (int floor = 0; floor < 6; ++floor) {
    auto& list = info.furnitureDatas[game::SceneNameType(int(game::SceneNameType::Floor1) + floor)];
    for (int i = 0; i < 12; ++i) {
      game::furnitureData f;
      f.furnitureType = game::furnitureType(i);
      f.pos_W = {i * 1.25f, -2.5f, 0.1f};
      f.parentPath = "Room/Ground";
      f.SortingOrder = i;
      f.endBounds = {{i * 1.25f, -2, 0}, {1.5f, 1, 1}};
      list.push_back(f);
    }
  }
  return info;
}

void framesWhileSaving(benchmark::State& state, bool waitForTheDisk) {
  const fs::path folder = makeFolder();
  double longest = 0, total = 0;
  long frames = 0;
  {
    BusyDisk busy(folder / "other-program.bin");
    eng::Runtime rt({DOLLHOUSE_CONTENT_DIR, (folder / "data").string(), 1});
    rt.log().setEnabled(false);
    rt.createScene("Main");
    game::SaveReadInfo& save = game::SaveReadInfo::Instance(rt);
    save.CreateJson(decoratedRecord());
    rt.prefs().flush();
    rt.step(kFrame);
    for (auto _ : state) {
      for (int i = 0; i < kSaves; ++i) {
        const auto start = Clock::now();
        save.DataInfo().CountArrival();
        save.CreateJson();
        if (waitForTheDisk) rt.prefs().flush();
        rt.step(kFrame);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        longest = std::max(longest, ms);
        total += ms;
        ++frames;
      }
    }
    rt.prefs().flush();
  }
  fs::remove_all(folder);
  state.counters["longest_frame_ms"] = longest;
  state.counters["mean_frame_ms"] = total / double(std::max(frames, 1L));
}

void BM_HundredSavingFramesUnderADiskWriter(benchmark::State& state) { framesWhileSaving(state, false); }
BENCHMARK(BM_HundredSavingFramesUnderADiskWriter)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HundredSavingFramesWaitingForTheDisk(benchmark::State& state) { framesWhileSaving(state, true); }
BENCHMARK(BM_HundredSavingFramesWaitingForTheDisk)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
