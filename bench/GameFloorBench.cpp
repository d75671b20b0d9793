// The game's own Floor1 drawn through SDL's accelerated renderer on the offscreen video driver (Mesa's
// llvmpipe here), the camera panning across it as a finger drags the floor. Each frame is timed from the
// start of drawing to the finished picture on the screen (the present included: that is where the
// rasteriser works). Run it on two cores with `taskset -c 0,1`.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "props/ChangeWeather.h"
#include "props/MyGlobalLight.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

#ifndef DOLLHOUSE_CONTENT_DIR
#define DOLLHOUSE_CONTENT_DIR "content"
#endif

namespace {

namespace fs = std::filesystem;

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Waits until the GPU has finished the frame: reading a pixel back cannot happen earlier.
void finishFrame(SDL_Renderer* renderer) {
  uint32_t pixel = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  benchmark::DoNotOptimize(pixel);
}

// How many times over the drawn pixels (clears and triangles) cover the screen.
double coverage(const eng::DrawList& list) {
  double area = 0;
  for (const eng::DrawPass& pass : list.passes) {
    if (pass.target) continue;
    if (pass.clear) area += double(pass.viewport.w) * pass.viewport.h;
    for (size_t i = 0; i + 2 < pass.vertices.size(); i += 3) {
      glm::vec2 a = pass.vertices[i].position, b = pass.vertices[i + 1].position,
                c = pass.vertices[i + 2].position;
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
  }
  return area / (1920.0 * 1080.0);
}

struct GameFloor {
  fs::path data = fs::temp_directory_path() / "dollhouse-bench-floor1-data";
  eng::Runtime rt{eng::Runtime::Config{DOLLHOUSE_CONTENT_DIR, data.string(), 1}};
  platform::SdlWindow window{{{1920, 1080}, true, false, "bench"}};
  platform::SdlRenderer renderer;
  eng::Camera* camera = nullptr;

  explicit GameFloor(platform::SdlRenderer::Options options,
                     game::SceneNameType floor = game::SceneNameType::Floor1)
      : renderer(window, rt, rt.graphics(), options) {
    rt.log().setEnabled(false);
    rt.sceneManager().loadScene("Main", eng::LoadMode::Single);
    for (int i = 0; i < 5; ++i) rt.step(1.0f / 60);
    game::DontDestory::Instance(rt).EnableScene(floor);
    for (int i = 0; i < 5; ++i) rt.step(1.0f / 60);
    camera = eng::Camera::main(rt);
  }
  ~GameFloor() { fs::remove_all(data); }

  // A finger drags the floor back and forth over its first rooms.
  void pan(float& phase) {
    phase += 0.05f;
    camera->node().setPosition({20 + std::sin(phase) * 9, 0, -10});
  }
};

void reportFrames(benchmark::State& state, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  double mean = 0;
  for (double m : ms) mean += m;
  mean /= double(ms.size());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["fps"] = 1000.0 / mean;
}

// Argument: autoScale (0 off, 1 the automatic render scale on).
void BM_Floor1Pan(benchmark::State& state) {
  platform::SdlRenderer::Options options;
  options.vsync = false;
  options.autoScale = state.range(0) != 0;
  GameFloor floor(options);
  float phase = 0;
  for (int i = 0; i < 240; ++i) {  // the pictures in view are rasterised; the render scale settles
    floor.pan(phase);
    floor.renderer.drawFrame();
    finishFrame(floor.renderer.handle());
  }
  std::vector<double> ms;
  for (auto _ : state) {
    floor.pan(phase);
    auto start = std::chrono::steady_clock::now();
    floor.renderer.drawFrame();
    finishFrame(floor.renderer.handle());
    ms.push_back(msSince(start));
    state.SetIterationTime(ms.back() / 1000);
  }
  reportFrames(state, ms);
  eng::DrawListBuilder builder(floor.rt, floor.rt.graphics().sprites());
  eng::DrawList list = builder.build(eng::TargetMapping::identity({1920, 1080}));
  state.counters["coverage"] = coverage(list);
  state.counters["draw_calls"] = double(floor.renderer.lastStats().drawCalls);
  state.counters["texture_mb"] = double(floor.renderer.lastStats().textureBytes) / (1 << 20);
  state.counters["render_scale"] = floor.renderer.lastStats().renderScale;
  state.SetLabel(std::string(floor.renderer.driverName()));
}
BENCHMARK(BM_Floor1Pan)
    ->ArgNames({"autoScale"})
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(4);

// The balcony end of Floor1 in a day-night change that never ends: each one starts as the last one's
// fades finish, so every frame draws the sky, the windows and their night pictures half-faded, the
// setting sun or rising moon and the full-screen night shade.
void BM_Floor1DayNightChange(benchmark::State& state) {
  platform::SdlRenderer::Options options;
  options.vsync = false;
  GameFloor floor(options);
  floor.camera->node().setPosition({68.4f, 0, -10});
  game::ChangeWeather* weather = floor.rt.findObjectOfType<game::ChangeWeather>();
  if (!weather) {
    state.SkipWithError("Floor1 has no day and night");
    return;
  }
  auto frame = [&] {
    if (weather->isFinished) weather->ChangeDay();
    floor.rt.step(1.0f / 60);
  };
  for (int i = 0; i < 240; ++i) {  // the day and night pictures are rasterised
    frame();
    floor.renderer.drawFrame();
    finishFrame(floor.renderer.handle());
  }
  std::vector<double> ms;
  for (auto _ : state) {
    frame();
    auto start = std::chrono::steady_clock::now();
    floor.renderer.drawFrame();
    finishFrame(floor.renderer.handle());
    ms.push_back(msSince(start));
    state.SetIterationTime(ms.back() / 1000);
  }
  reportFrames(state, ms);
  eng::DrawListBuilder builder(floor.rt, floor.rt.graphics().sprites());
  state.counters["coverage"] = coverage(builder.build(eng::TargetMapping::identity({1920, 1080})));
  state.counters["draw_calls"] = double(floor.renderer.lastStats().drawCalls);
  state.SetLabel(std::string(floor.renderer.driverName()));
}
BENCHMARK(BM_Floor1DayNightChange)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4);

// The share of a triangle inside a rectangle: its area clipped to it.
double clippedArea(glm::vec2 a, glm::vec2 b, glm::vec2 c, const eng::PixelRect& r) {
  std::vector<glm::vec2> poly{a, b, c};
  auto clip = [&](auto inside, auto cross) {
    std::vector<glm::vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      glm::vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
      if (inside(p)) out.push_back(p);
      if (inside(p) != inside(q)) out.push_back(cross(p, q));
    }
    poly = std::move(out);
  };
  auto edge = [&](int axis, float at, bool keepAbove) {
    clip([&](glm::vec2 p) { return keepAbove ? p[axis] >= at : p[axis] <= at; },
         [&](glm::vec2 p, glm::vec2 q) { return p + (q - p) * ((at - p[axis]) / (q[axis] - p[axis])); });
  };
  edge(0, float(r.x), true);
  edge(0, float(r.x + r.w), false);
  edge(1, float(r.y), true);
  edge(1, float(r.y + r.h), false);
  double area = 0;
  for (size_t i = 0; i + 2 < poly.size(); ++i) {  // a fan from the first corner
    glm::vec2 u = poly[i + 1] - poly[0], v = poly[i + 2] - poly[0];
    area += std::abs(u.x * v.y - u.y * v.x) / 2;
  }
  return area;
}

// How many times over the pixels drawn on the screen (clears and triangles, only where they fall inside
// their camera's view) cover it.
double drawnCoverage(const eng::DrawList& list) {
  double area = 0;
  for (const eng::DrawPass& pass : list.passes) {
    if (pass.target) continue;
    if (pass.clear) area += double(pass.viewport.w) * pass.viewport.h;
    for (size_t i = 0; i + 2 < pass.vertices.size(); i += 3)
      area += clippedArea(pass.vertices[i].position, pass.vertices[i + 1].position,
                          pass.vertices[i + 2].position, pass.viewport);
  }
  return area / (1920.0 * 1080.0);
}

// Any floor, its camera panning at full resolution (the render scale off) from its left end to its
// right end and back: the frame's mean and slowest, how often the drawn pixels cover the screen, and
// the textures held at the end. Argument: how far around the view pictures are prepared and kept, in
// tenths of a view (-10: every picture of the floor).
template <game::SceneNameType Floor>
void BM_FloorPan(benchmark::State& state) {
  platform::SdlRenderer::Options options;
  options.vsync = false;
  options.autoScale = false;
  options.aheadViews = float(state.range(0)) / 10;
  GameFloor floor(options, Floor);
  eng::Node* root = game::MyGlobal::Instance(floor.rt).ActiveScene_Tf();
  eng::Node* left = root ? root->find("Left") : nullptr;
  eng::Node* right = root ? root->find("Right") : nullptr;
  if (!left || !right) {
    state.SkipWithError("the floor has no Left and Right markers");
    return;
  }
  float from = left->position().x, to = right->position().x;
  glm::vec3 at = floor.camera->node().position();
  float phase = 0;
  double coverageSum = 0;
  int coverageFrames = 0;
  eng::DrawListBuilder builder(floor.rt, floor.rt.graphics().sprites());
  auto frame = [&] {
    phase += 0.01f;
    at.x = from + (to - from) * (0.5f - 0.5f * std::cos(phase));
    floor.camera->node().setPosition(at);
    floor.rt.step(1.0f / 60);
    auto start = std::chrono::steady_clock::now();
    floor.renderer.drawFrame();
    finishFrame(floor.renderer.handle());
    return msSince(start);
  };
  for (int i = 0; i < 2 * 314; ++i) frame();  // one pan there and back rasterises every picture
  std::vector<double> ms;
  for (auto _ : state) {
    ms.push_back(frame());
    state.SetIterationTime(ms.back() / 1000);
    if (ms.size() % 16 == 0) {
      coverageSum += drawnCoverage(builder.build(eng::TargetMapping::identity({1920, 1080})));
      ++coverageFrames;
    }
  }
  reportFrames(state, ms);
  double mean = 0;
  for (double m : ms) mean += m;
  state.counters["mean_ms"] = ms.empty() ? 0 : mean / double(ms.size());
  state.counters["max_ms"] = ms.empty() ? 0 : ms.back();
  state.counters["p99_ms"] = ms.empty() ? 0 : ms[ms.size() * 99 / 100];
  state.counters["coverage"] = coverageFrames ? coverageSum / coverageFrames : 0;
  state.counters["draw_calls"] = double(floor.renderer.lastStats().drawCalls);
  state.counters["texture_mb"] = double(floor.renderer.lastStats().textureBytes) / (1 << 20);
  state.SetLabel(std::string(floor.renderer.driverName()));
}
#define DOLLHOUSE_FLOOR_PAN(N)                          \
  BENCHMARK(BM_FloorPan<game::SceneNameType::Floor##N>) \
      ->Name("BM_FloorPan" #N)                          \
      ->ArgNames({"aheadTenths"})                       \
      ->Arg(-10)                                        \
      ->Arg(5)                                          \
      ->Arg(10)                                         \
      ->UseManualTime()                                 \
      ->Unit(benchmark::kMillisecond)                   \
      ->Iterations(628)
DOLLHOUSE_FLOOR_PAN(1);
DOLLHOUSE_FLOOR_PAN(2);
DOLLHOUSE_FLOOR_PAN(3);
DOLLHOUSE_FLOOR_PAN(4);
DOLLHOUSE_FLOOR_PAN(5);
DOLLHOUSE_FLOOR_PAN(6);

}  // namespace
