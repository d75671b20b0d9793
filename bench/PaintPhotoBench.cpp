// Painting and photos in the game's own Floor1. The painting frame: ten fingers circle over the living
// room's board, each moving about 12 screen pixels a frame; timed is the game's update of the frame
// (the touches read, the trails painted), and, through SDL's accelerated renderer on the offscreen video
// driver, the drawing of the frame with the changed picture uploaded. The photo: the balcony's camera
// tapped, timed from the tap's handling to the photo's picture read back. Run on two cores with
// `taskset -c 0,1`.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "props/paint/Paint.h"
#include "props/photo/TakePicture.h"
#include "scenes/DontDestory.h"

#ifndef DOLLHOUSE_CONTENT_DIR
#define DOLLHOUSE_CONTENT_DIR "content"
#endif

namespace {

namespace fs = std::filesystem;

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void finishFrame(SDL_Renderer* renderer) {
  uint32_t pixel = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  benchmark::DoNotOptimize(pixel);
}

void report(benchmark::State& state, std::vector<double>& ms, const std::string& prefix) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  double mean = 0;
  for (double m : ms) mean += m;
  state.counters[prefix + "mean_ms"] = mean / double(ms.size());
  state.counters[prefix + "median_ms"] = ms[ms.size() / 2];
  state.counters[prefix + "p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters[prefix + "max_ms"] = ms.back();
}

// Floor1 shown, with or without a renderer that draws it.
struct Floor {
  fs::path data = fs::temp_directory_path() / ("dollhouse-bench-paint-" + std::to_string(++made));
  eng::Runtime rt{eng::Runtime::Config{DOLLHOUSE_CONTENT_DIR, data.string(), 1}};
  std::unique_ptr<platform::SdlWindow> window;
  std::unique_ptr<platform::SdlRenderer> renderer;
  eng::Camera* camera = nullptr;

  explicit Floor(bool draws) {
    rt.log().setEnabled(false);
    rt.device().setScreenSize({1920, 1080});
    if (draws) {
      window = std::make_unique<platform::SdlWindow>(
          platform::SdlWindow::Options{{1920, 1080}, true, false, "bench"});
      platform::SdlRenderer::Options options;
      options.vsync = false;
      options.autoScale = false;
      renderer = std::make_unique<platform::SdlRenderer>(*window, rt, rt.graphics(), options);
    }
    rt.sceneManager().loadScene("Main", eng::LoadMode::Single);
    for (int i = 0; i < 5; ++i) rt.step(1.0f / 60);
    game::DontDestory::Instance(rt).EnableScene(game::SceneNameType::Floor1);
    for (int i = 0; i < 5; ++i) rt.step(1.0f / 60);
    camera = eng::Camera::main(rt);
  }
  ~Floor() {
    std::error_code ignored;  // the preferences' writer may still be finishing a file
    fs::remove_all(data, ignored);
  }
  static inline int made = 0;

  void draw() {
    if (!renderer) return;
    renderer->drawFrame();
    finishFrame(renderer->handle());
  }
  glm::vec2 screen(glm::vec3 world) { return glm::vec2(camera->worldToScreenPoint(world)); }
};

// Ten fingers down on the board, circling; `move` advances them one frame.
struct TenFingers {
  Floor& floor;
  game::Paint* paint;
  glm::vec3 centre;
  float phase = 0;

  explicit TenFingers(Floor& f, int brushSize) : floor(f) {
    paint = floor.rt.findObjectOfType<game::Paint>();
    paint->brushSize = brushSize;
    centre = paint->node().position() + glm::vec3(0, 0.075f, 0);  // the middle of its collider
    floor.camera->node().setPosition({centre.x, 0, -10});
    floor.rt.step(1.0f / 60);
    for (int i = 0; i < 10; ++i) floor.rt.input().fingerDown(i, at(i));
    floor.rt.step(1.0f / 60);
  }
  glm::vec2 at(int i) {
    float a = phase + float(i) * 0.628f;
    float r = 0.2f + 0.028f * float(i);  // every finger stays on the 1.96 x 1.11 board
    return floor.screen(centre + glm::vec3(std::cos(a) * r * 1.8f, std::sin(a) * r, 0));
  }
  void move() {
    phase += 0.25f;
    for (int i = 0; i < 10; ++i) floor.rt.input().fingerMove(i, at(i));
  }
};

// Arguments: the brush radius in picture pixels (the board's crayons are 8, the eraser 14, a brush
// nobody picked 50); moving (0: the ten fingers rest on the board, the floor's own update; 1: they
// circle and paint).
void BM_PaintTenFingersUpdate(benchmark::State& state) {
  Floor floor(false);
  TenFingers fingers(floor, int(state.range(0)));
  const bool moving = state.range(1) != 0;
  if (fingers.paint->FingerCount() != 10 || !fingers.paint->startDraw) {
    state.SkipWithError("the fingers are not on the board");
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    if (moving) fingers.move();
    auto start = std::chrono::steady_clock::now();
    floor.rt.step(1.0f / 60);
    ms.push_back(msSince(start));
    state.SetIterationTime(ms.back() / 1000);
  }
  report(state, ms, "update_");
}
BENCHMARK(BM_PaintTenFingersUpdate)
    ->ArgNames({"radius", "moving"})
    ->Args({8, 0})
    ->Args({8, 1})
    ->Args({50, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2);

// The painting alone: the ten trails of one frame of ten circling fingers painted into the board's
// picture. Argument: the brush radius.
void BM_PaintTenTrails(benchmark::State& state) {
  Floor floor(false);
  TenFingers fingers(floor, int(state.range(0)));
  std::vector<glm::vec2> last(10);
  for (int i = 0; i < 10; ++i) last[size_t(i)] = fingers.at(i);
  for (auto _ : state) {
    fingers.phase += 0.25f;
    for (int i = 0; i < 10; ++i) {
      glm::vec2 now = fingers.at(i);
      fingers.paint->PaintStroke(last[size_t(i)], now);
      last[size_t(i)] = now;
    }
  }
  benchmark::DoNotOptimize(fingers.paint->MyTex()->pixels().data());
}
BENCHMARK(BM_PaintTenTrails)->ArgNames({"radius"})->Arg(8)->Arg(50)->Unit(benchmark::kMicrosecond);

// The same frame drawn: update and drawing timed apart. Argument: painting (0: the ten fingers rest on
// the board, so the picture is not changed and not uploaded; 1: they circle).
void BM_PaintTenFingersFrame(benchmark::State& state) {
  Floor floor(true);
  TenFingers fingers(floor, 8);
  const bool painting = state.range(0) != 0;
  for (int i = 0; i < 120; ++i) {  // the room's pictures are rasterised
    fingers.move();
    floor.rt.step(1.0f / 60);
    floor.draw();
  }
  std::vector<double> update, render;
  for (auto _ : state) {
    if (painting) fingers.move();
    auto start = std::chrono::steady_clock::now();
    floor.rt.step(1.0f / 60);
    update.push_back(msSince(start));
    start = std::chrono::steady_clock::now();
    floor.draw();
    render.push_back(msSince(start));
    state.SetIterationTime((update.back() + render.back()) / 1000);
  }
  report(state, update, "update_");
  report(state, render, "render_");
  state.counters["fingers"] = fingers.paint->FingerCount();
  state.SetLabel(std::string(floor.renderer->driverName()));
}
BENCHMARK(BM_PaintTenFingersFrame)
    ->ArgNames({"painting"})
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

// One photo: the camera drawn into its own target and read back, the photo made (or taken from the pool)
// and shown. Frames run between photos so that the slides and fades go on as in play.
void BM_TakePhoto(benchmark::State& state) {
  Floor floor(true);
  floor.camera->node().setPosition({68.4f, 0, -10});
  game::TakePicture* camera = floor.rt.findObjectOfType<game::TakePicture>();
  if (!camera) {
    state.SkipWithError("Floor1 has no photo camera");
    return;
  }
  for (int i = 0; i < 120; ++i) {
    floor.rt.step(1.0f / 60);
    floor.draw();
  }
  std::vector<double> ms;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    camera->TakeAPicture();
    ms.push_back(msSince(start));
    state.SetIterationTime(ms.back() / 1000);
    for (int i = 0; i < 10; ++i) {
      floor.rt.step(1.0f / 60);
      floor.draw();
    }
  }
  report(state, ms, "photo_");
  state.SetLabel(std::string(floor.renderer->driverName()));
}
BENCHMARK(BM_TakePhoto)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
