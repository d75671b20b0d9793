// Entering the Seaside Aquarium (Floor3) from the building through SDL's accelerated renderer on the
// offscreen video driver (Mesa's llvmpipe here), with the raster cache empty (cold) and filled by an
// earlier run (warm): the longest frame of the switch, the loading screen and all, the longest step
// alone (the scene's work without drawing), and a frame of the floor once it shows.
// Every frame is timed from the game's step to the finished picture. Run it on two cores with
// `taskset -c 0,1`.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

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

const fs::path kCache = fs::temp_directory_path() / "dollhouse-bench-raster-cache";

struct Game {
  fs::path data = fs::temp_directory_path() / "dollhouse-bench-floor3-data";
  eng::Runtime rt{eng::Runtime::Config{DOLLHOUSE_CONTENT_DIR, (fs::remove_all(data), data.string()), 1}};
  platform::SdlWindow window{{{1920, 1080}, true, false, "bench"}};
  platform::SdlRenderer renderer{window, rt, rt.graphics(),
                                 platform::SdlRenderer::Options{.vsync = false, .rasterCacheFolder = kCache}};

  Game() { rt.log().setEnabled(false); }
  ~Game() { fs::remove_all(data); }

  // One frame as the game plays it: the step, the drawing, the picture finished.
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
};

void BM_EnterFloor3(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    if (state.range(0) == 0) fs::remove_all(kCache);
    auto game = std::make_unique<Game>();
    game->rt.sceneManager().loadScene("Main", eng::LoadMode::Single);
    for (int i = 0; i < 120; ++i) game->frame();  // the building settles
    state.ResumeTiming();
    game::DontDestory::Instance(game->rt).LoadSceneFakeAsync(game::SceneNameType::Floor3, true);
    double longest = 0, longestStep = 0, total = 0;
    int frames = 6 * 60;
    for (int i = 0; i < frames; ++i) {
      double ms = game->frame();
      longest = std::max(longest, ms);
      longestStep = std::max(longestStep, game->stepMs);
      total += ms;
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_step_ms"] = longestStep;
    state.counters["mean_frame_ms"] = total / frames;
    double floorFrame = 0;
    for (int i = 0; i < 60; ++i) floorFrame = std::max(floorFrame, game->frame());
    state.counters["floor_frame_max_ms"] = floorFrame;
    state.counters["texture_mb"] = double(game->renderer.lastStats().textureBytes) / (1 << 20);
    state.counters["in_floor3"] =
        game::MyGlobal::Instance(game->rt).ActiveScene_Enum == game::SceneNameType::Floor3;
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EnterFloor3)->ArgNames({"warm"})->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
