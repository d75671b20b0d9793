// Stalls when a scene first shows, through SDL's accelerated renderer on the offscreen video driver
// (Mesa's llvmpipe here), with the raster cache empty (cold) and filled by an earlier run (warm):
// - the building's first frame, after the game's Main scene is loaded;
// - the longest frame of entering Floor1 from the building, the loading screen and all.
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
  fs::path data = fs::temp_directory_path() / "dollhouse-bench-entry-data";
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

// Argument: warm (0: the raster cache emptied first, 1: as an earlier run left it).
void BM_BuildingFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    if (state.range(0) == 0) fs::remove_all(kCache);
    auto game = std::make_unique<Game>();
    state.ResumeTiming();
    auto start = Clock::now();
    game->rt.sceneManager().loadScene("Main", eng::LoadMode::Single);
    double loaded = msSince(start);
    double first = game->frame();
    state.counters["load_ms"] = loaded;
    state.counters["first_frame_ms"] = first;
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildingFirstFrame)
    ->ArgNames({"warm"})
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A floor entered from the building (cold or warm picture cache): its longest frame and when it came,
// and its own frames once it shows.
template <game::SceneNameType Floor>
void BM_EnterFloor(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    if (state.range(0) == 0) fs::remove_all(kCache);
    auto game = std::make_unique<Game>();
    game->rt.sceneManager().loadScene("Main", eng::LoadMode::Single);
    for (int i = 0; i < 120; ++i) game->frame();  // the building settles
    state.ResumeTiming();
    game::DontDestory::Instance(game->rt).LoadSceneFakeAsync(Floor, true);
    double longest = 0, total = 0, shownTotal = 0, shownLongest = 0;
    int frames = 6 * 60, shownFrames = 0;
    game::MyGlobal& global = game::MyGlobal::Instance(game->rt);
    for (int i = 0; i < frames; ++i) {
      double ms = game->frame();
      if (ms > longest) {
        longest = ms;
        state.counters["longest_at_frame"] = i;
        state.counters["longest_step_ms"] = game->stepMs;
      }
      total += ms;
      if (global.ActiveScene_Enum == Floor) {  // the floor's own frames, once it shows
        if (shownFrames == 0) state.counters["shown_at_frame"] = i;
        ++shownFrames;
        shownTotal += ms;
        shownLongest = std::max(shownLongest, ms);
      }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["mean_frame_ms"] = total / frames;
    state.counters["shown_mean_frame_ms"] = shownFrames ? shownTotal / shownFrames : 0;
    state.counters["shown_longest_frame_ms"] = shownLongest;
    state.counters["texture_mb"] = double(game->renderer.lastStats().textureBytes) / (1 << 20);
    state.counters["entered"] = game::MyGlobal::Instance(game->rt).ActiveScene_Enum == Floor;
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}

}  // namespace

#define DOLLHOUSE_ENTER_FLOOR(N)                          \
  BENCHMARK(BM_EnterFloor<game::SceneNameType::Floor##N>) \
      ->Name("BM_EnterFloor" #N)                          \
      ->ArgNames({"warm"})                                \
      ->Arg(0)                                            \
      ->Arg(1)                                            \
      ->Iterations(1)                                     \
      ->Unit(benchmark::kMillisecond)
DOLLHOUSE_ENTER_FLOOR(1);
DOLLHOUSE_ENTER_FLOOR(2);
DOLLHOUSE_ENTER_FLOOR(3);
DOLLHOUSE_ENTER_FLOOR(4);
DOLLHOUSE_ENTER_FLOOR(5);
DOLLHOUSE_ENTER_FLOOR(6);
