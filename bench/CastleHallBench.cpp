// Entering Castle Hall (Floor2) from the building, through SDL's accelerated renderer on the offscreen
// video driver, with the raster cache empty (cold) and filled by an earlier run (warm): the longest
// frame of the whole switch (the loading screen and all), the frame on which the castle is shown, and
// the mean frame. Every frame is timed from the game's step to the finished picture. Run it on two
// cores with `taskset -c 0,1`.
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

const fs::path kCastleCache = fs::temp_directory_path() / "dollhouse-bench-castle-raster-cache";

struct CastleGame {
  fs::path data = fs::temp_directory_path() / "dollhouse-bench-castle-data";
  eng::Runtime rt{eng::Runtime::Config{DOLLHOUSE_CONTENT_DIR, (fs::remove_all(data), data.string()), 1}};
  platform::SdlWindow window{{{1920, 1080}, true, false, "bench"}};
  platform::SdlRenderer renderer{
      window, rt, rt.graphics(),
      platform::SdlRenderer::Options{.vsync = false, .rasterCacheFolder = kCastleCache}};

  CastleGame() { rt.log().setEnabled(false); }
  ~CastleGame() { fs::remove_all(data); }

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

void BM_EnterCastleHall(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    if (state.range(0) == 0) fs::remove_all(kCastleCache);
    auto game = std::make_unique<CastleGame>();
    game->rt.sceneManager().loadScene("Main", eng::LoadMode::Single);
    for (int i = 0; i < 120; ++i) game->frame();  // the building settles
    state.ResumeTiming();
    game::DontDestory::Instance(game->rt).LoadSceneFakeAsync(game::SceneNameType::Floor2, true);
    auto& global = game::MyGlobal::Instance(game->rt);
    double longest = 0, total = 0, shown = -1;
    const int frames = 6 * 60;
    for (int i = 0; i < frames; ++i) {
      bool before = global.ActiveScene_Enum == game::SceneNameType::Floor2;
      double ms = game->frame();
      if (!before && global.ActiveScene_Enum == game::SceneNameType::Floor2) {
        shown = ms;
        state.counters["shown_at_frame"] = i;
      }
      if (ms > longest) {
        longest = ms;
        state.counters["longest_at_frame"] = i;
        state.counters["longest_step_ms"] = game->stepMs;
      }
      total += ms;
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["shown_frame_ms"] = shown;
    state.counters["mean_frame_ms"] = total / frames;
    state.counters["texture_mb"] = double(game->renderer.lastStats().textureBytes) / (1 << 20);
    state.counters["in_floor2"] = global.ActiveScene_Enum == game::SceneNameType::Floor2;
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EnterCastleHall)
    ->ArgNames({"warm"})
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
