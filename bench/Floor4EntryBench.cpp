// Entering the Wizard Tower (Floor4) from the building, drawn through SDL's accelerated renderer on the
// offscreen video driver with the raster cache warm: the longest frame of the whole entry (the loading
// screen and the switch itself, where the floor's tree is activated and its residents placed), the
// longest step alone, and the frames of the floor once it shows. Run it on two cores with
// `taskset -c 0,1`.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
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

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Tower {
  fs::path data = fs::temp_directory_path() / "dollhouse-bench-floor4-data";
  eng::Runtime rt{eng::Runtime::Config{DOLLHOUSE_CONTENT_DIR, (fs::remove_all(data), data.string()), 1}};
  platform::SdlWindow window{{{1920, 1080}, true, false, "bench"}};
  platform::SdlRenderer renderer{
      window, rt, rt.graphics(),
      platform::SdlRenderer::Options{
          .vsync = false, .rasterCacheFolder = fs::temp_directory_path() / "dollhouse-bench-raster-cache"}};

  Tower() { rt.log().setEnabled(false); }
  ~Tower() { fs::remove_all(data); }

  double stepMs = 0;
  double frame() {
    auto start = Clock::now();
    rt.step(1.0f / 60);
    stepMs = msSince(start);
    renderer.drawFrame();
    uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer.handle(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
    return msSince(start);
  }
  bool inTower() { return game::MyGlobal::Instance(rt).ActiveScene_Enum == game::SceneNameType::Floor4; }
};

void BM_EnterFloor4(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto tower = std::make_unique<Tower>();
    tower->rt.sceneManager().loadScene("Main", eng::LoadMode::Single);
    for (int i = 0; i < 120; ++i) tower->frame();  // the building settles
    state.ResumeTiming();
    game::DontDestory::Instance(tower->rt).LoadSceneFakeAsync(game::SceneNameType::Floor4, true);
    double longest = 0, longestStep = 0, shownTotal = 0;
    int shownFrames = 0;
    for (int i = 0; i < 6 * 60; ++i) {
      double ms = tower->frame();
      longest = std::max(longest, ms);
      longestStep = std::max(longestStep, tower->stepMs);
      if (tower->inTower() && i > 5 * 60) {
        shownTotal += ms;
        ++shownFrames;
      }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_step_ms"] = longestStep;
    state.counters["shown_mean_frame_ms"] = shownFrames ? shownTotal / shownFrames : 0;
    state.counters["in_floor4"] = tower->inTower();
    state.PauseTiming();
    tower.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EnterFloor4)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
