// Memory over a long play: five rounds of a tour from the building into every floor, across it from
// its left end to its right end, and back, through SDL's accelerated renderer on the offscreen video
// driver (Mesa's llvmpipe here), with the raster cache as an earlier run left it. Reports the process's
// peak resident memory after each round (it should stay flat: nothing kept per floor visited), the
// textures held, and the longest frame of the whole tour with where it came.
// Argument: aheadViews (how far around the view pictures are kept; -1: every picture of the shown
// scenes). Peak memory is the process's own, so compare arguments in separate runs
// (`--benchmark_filter=BM_Tour/aheadViews:1`), alternating. Run it on two cores with `taskset -c 0,1`.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

#ifndef DOLLHOUSE_CONTENT_DIR
#define DOLLHOUSE_CONTENT_DIR "content"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kCache = fs::temp_directory_path() / "dollhouse-bench-raster-cache";

double peakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

double rssMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct Tour {
  fs::path data = fs::temp_directory_path() / "dollhouse-bench-tour-data";
  eng::Runtime rt{eng::Runtime::Config{DOLLHOUSE_CONTENT_DIR, (fs::remove_all(data), data.string()), 1}};
  platform::SdlWindow window{{{1920, 1080}, true, false, "bench"}};
  platform::SdlRenderer renderer;
  double longest = 0, longestSwitching = 0;  // the switches' frames: entering and leaving floors
  std::string longestWhere;
  double textureMbMax = 0;

  explicit Tour(float aheadViews)
      : renderer(window, rt, rt.graphics(),
                 platform::SdlRenderer::Options{
                     .vsync = false, .rasterCacheFolder = kCache, .aheadViews = aheadViews}) {
    rt.log().setEnabled(false);
  }
  ~Tour() { fs::remove_all(data); }

  game::MyGlobal& global() { return game::MyGlobal::Instance(rt); }

  // One frame as the game plays it, the camera put where the pan has it (when given).
  void frame(const std::string& where, const glm::vec3* camera = nullptr) {
    auto start = Clock::now();
    rt.step(1.0f / 60);
    if (camera)
      if (eng::Camera* main = eng::Camera::main(rt)) main->node().setPosition(*camera);
    renderer.drawFrame();
    uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer.handle(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (ms > longest) longest = ms, longestWhere = where;
    if (switching) longestSwitching = std::max(longestSwitching, ms);
    textureMbMax = std::max(textureMbMax, double(renderer.lastStats().textureBytes) / (1 << 20));
  }

  // Frames until the switch to `scene` is over and its loading screen gone.
  void switchTo(game::SceneNameType scene, bool in, const std::string& where) {
    game::DontDestory& dd = game::DontDestory::Instance(rt);
    dd.LoadSceneFakeAsync(scene, in);
    switching = true;
    for (int i = 0; i < 20 * 60 && (dd.IsSwitching() || i < 10); ++i) frame(where);
    switching = false;
  }
  bool switching = false;

  // Across the shown floor from its left end to its right end, in two seconds.
  void pan(const std::string& where) {
    eng::Node* root = global().ActiveScene_Tf();
    eng::Node* left = root ? root->find("Left") : nullptr;
    eng::Node* right = root ? root->find("Right") : nullptr;
    eng::Camera* main = eng::Camera::main(rt);
    if (!left || !right || !main) return;
    glm::vec3 at = main->node().position();
    const int frames = 120;
    for (int i = 0; i <= frames; ++i) {
      at.x = left->position().x + (right->position().x - left->position().x) * float(i) / frames;
      frame(where, &at);
    }
  }
};

void BM_Tour(benchmark::State& state) {
  for (auto _ : state) {
    Tour tour(float(state.range(0)));
    tour.rt.sceneManager().loadScene("Main", eng::LoadMode::Single);
    for (int i = 0; i < 120; ++i) tour.frame("building");
    int entered = 0;
    for (int round = 1; round <= 5; ++round) {
      for (int n = 1; n <= 6; ++n) {
        auto floor = game::SceneNameType(int(game::SceneNameType::Floor1) + n - 1);
        std::string name = "round " + std::to_string(round) + " Floor" + std::to_string(n);
        tour.switchTo(floor, true, name + " entering");
        entered += tour.global().ActiveScene_Enum == floor;
        tour.pan(name + " panning");
        tour.switchTo(game::SceneNameType::Nothing, false, name + " leaving");
      }
      state.counters["peak_rss_mb_round" + std::to_string(round)] = peakRssMb();
    }
    state.counters["rss_mb_end"] = rssMb();
    state.counters["texture_mb_max"] = tour.textureMbMax;
    state.counters["longest_frame_ms"] = tour.longest;
    state.counters["longest_switching_frame_ms"] = tour.longestSwitching;
    state.counters["floors_entered"] = entered;
    state.SetLabel("longest frame: " + tour.longestWhere);
  }
}
BENCHMARK(BM_Tour)->ArgNames({"aheadViews"})->Arg(-1)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
