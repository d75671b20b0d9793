// Drawing through SDL's accelerated renderer on the offscreen video driver (Mesa's llvmpipe here):
// a floor-like frame, and the first rasterisation of many SVG pictures.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace {

namespace fs = std::filesystem;

std::string hexColor(std::mt19937& rng) {
  static const char* palette[] = {"#EFABA5", "#CE4539", "#DEC398", "#B8883B", "#9AD1E8",
                                  "#3D7EA6", "#F6D55C", "#C9A27A", "#956A3D", "#B5E0B1",
                                  "#4E9A4A", "#D9B3F0", "#7A4FA3", "#FFF9EF"};
  return palette[rng() % std::size(palette)];
}

// A picture in the game's style: rounded shapes with darker outlines, some highlights; about as many
// elements as our furniture pictures have.
std::string artSvg(std::mt19937& rng, int w, int h, int shapes) {
  std::uniform_real_distribution<float> u(0, 1);
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                  std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
                  "\">\n";
  const std::string outline = "stroke-width=\"4\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  s += "<rect x=\"4\" y=\"4\" width=\"" + std::to_string(w - 8) + "\" height=\"" + std::to_string(h - 8) +
       "\" rx=\"" + std::to_string(std::min(w, h) / 5) + "\" fill=\"" + hexColor(rng) + "\" stroke=\"" +
       hexColor(rng) + "\" " + outline + "/>\n";
  for (int i = 0; i < shapes; ++i) {
    float x = 10 + u(rng) * (w - 20), y = 10 + u(rng) * (h - 20), r = 3 + u(rng) * std::min(w, h) / 6;
    switch (i % 3) {
      case 0:
        s += "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) + "\" r=\"" +
             std::to_string(r) + "\" fill=\"" + hexColor(rng) + "\" stroke=\"" + hexColor(rng) + "\" " +
             outline + "/>\n";
        break;
      case 1:
        s += "<rect x=\"" + std::to_string(x - r) + "\" y=\"" + std::to_string(y - r / 2) + "\" width=\"" +
             std::to_string(2 * r) + "\" height=\"" + std::to_string(r) + "\" rx=\"" + std::to_string(r / 3) +
             "\" fill=\"#FFFFFF\" opacity=\"0.4\"/>\n";
        break;
      default:
        s += "<path d=\"M" + std::to_string(x) + "," + std::to_string(y) + " Q" + std::to_string(x + r) +
             "," + std::to_string(y - 2 * r) + " " + std::to_string(x + 2 * r) + "," + std::to_string(y) +
             " Z\" fill=\"" + hexColor(rng) + "\" stroke=\"" + hexColor(rng) + "\" " + outline + "/>\n";
    }
  }
  return s + "</svg>\n";
}

fs::path makeContent(const std::string& tag) {
  fs::path dir = fs::temp_directory_path() / ("dollhouse-bench-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "resources" / "Bench");
  return dir;
}

void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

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

void reportMedian(benchmark::State& state, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
  state.counters["budget_ms"] = 8;
}

// A floor three screens wide: three 1920x1080 backgrounds, 900 pictures of 36 kinds scattered over it
// (turned, scaled, some see-through, a third in sorting groups) and 40 quads standing in for texts.
// The camera sees the middle screen: about 300 of them. Floor-like sizes: so many things on one screen
// are mostly small, so 4 % are furniture of 250-400 px, 20 % mid-sized things of 120-250 px and the
// rest small things of 50-120 px (food, clothes, a character's parts); a third of them are turned and
// scaled. Together with the background they cover the screen about four times over, as a real floor's
// screen does with its fewer, larger pictures. Dense, for comparison: every picture 90-390 px, turned,
// at scale 0.5-1.2, about nine times over. The "coverage" counter reports it.
struct FloorScene {
  fs::path content = makeContent("floor");
  eng::Runtime rt{eng::Runtime::Config{content.string(), content.string(), 1}};
  eng::Graphics& graphics = rt.graphics();
  platform::SdlWindow window{{.size = {1920, 1080}, .offscreen = true, .title = "bench"}};
  platform::SdlRenderer renderer{window, rt, graphics, {false, false, 200u << 20}};
  eng::Camera* camera = nullptr;
  int onScreen = 0;

  explicit FloorScene(bool dense) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0, 1);
    for (int i = 0; i < 3; ++i)
      write(content / "resources" / "Bench" / ("bg_" + std::to_string(i) + ".svg"),
            artSvg(rng, 1920, 1080, 90));
    // Kinds 0-3 large, 4-13 medium, 14-35 small.
    auto side = [&](int kind) {
      if (dense) return 90 + int(u(rng) * 300);
      if (kind < 4) return 250 + int(u(rng) * 150);
      if (kind < 14) return 120 + int(u(rng) * 130);
      return 50 + int(u(rng) * 70);
    };
    for (int i = 0; i < 36; ++i) {
      int w = side(i), h = side(i);
      write(content / "resources" / "Bench" / ("item_" + std::to_string(i) + ".svg"), artSvg(rng, w, h, 20));
    }
    auto pickKind = [&] {
      if (dense) return int(rng() % 36);
      float r = u(rng);
      if (r < 0.04f) return int(rng() % 4);
      if (r < 0.24f) return 4 + int(rng() % 10);
      return 14 + int(rng() % 22);
    };
    rt.createScene("Main");
    camera = &rt.createNode("Camera").addComponent<eng::Camera>();
    camera->node().setPosition({0, 0, -10});
    eng::Node& floor = rt.createNode("Floor1");
    for (int i = 0; i < 3; ++i) {
      eng::Node& bg = floor.addChild("bg");
      bg.setPosition({(i - 1) * 19.2f, 0, 5});
      auto& sr = bg.addComponent<eng::SpriteRenderer>();
      sr.sprite = "Bench/bg_" + std::to_string(i);
      sr.sortingOrder = -100;
    }
    eng::Node* group = nullptr;
    for (int i = 0; i < 900; ++i) {
      if (i % 30 == 0) {  // every 30 pictures a furniture-like group of 10
        group = &floor.addChild("Group");
        group->addComponent<eng::SortingGroup>().sortingOrder = int(rng() % 40);
      }
      bool grouped = i % 30 < 10;
      eng::Node& n = grouped ? group->addChild("item") : floor.addChild("item");
      glm::vec3 p(-28.8f + u(rng) * 57.6f, -5 + u(rng) * 10, u(rng) * 2);
      n.setPosition(p);
      // Floor-like: a third of the things turned or scaled (limbs, things held, tilted props), the
      // rest upright at their own size. Dense: every one turned and scaled.
      if (dense || i % 3 == 0) {
        n.setEuler({0, 0, (u(rng) - 0.5f) * 90});
        float scale = dense ? 0.5f + u(rng) * 0.7f : 0.8f + u(rng) * 0.4f;
        n.setLocalScale({scale, scale, 1});
      }
      auto& sr = n.addComponent<eng::SpriteRenderer>();
      sr.sprite = "Bench/item_" + std::to_string(pickKind());
      sr.sortingOrder = int(rng() % 50);
      if (u(rng) < 0.3f) sr.color.w = 0.5f + u(rng) * 0.5f;
      if (std::abs(p.x) < 11.5f) ++onScreen;
    }
    auto white = std::make_shared<eng::Texture2D>(8, 8);
    white->fill({255, 255, 255, 255});
    auto label = eng::Sprite::ofTexture(white);
    for (int i = 0; i < 40; ++i) {
      eng::Node& n = floor.addChild("text");
      n.setPosition({-28.8f + u(rng) * 57.6f, -5 + u(rng) * 10, 0});
      auto& sr = n.addComponent<eng::SpriteRenderer>();
      sr.setPicture(label);
      sr.size = {2.4f, 0.5f};
      sr.color = {0.2f, 0.2f, 0.3f, 0.9f};
      sr.sortingOrder = 200;
    }
  }
  ~FloorScene() { fs::remove_all(content); }

  // How many times over the drawn triangles cover the screen.
  double coverage() {
    eng::DrawListBuilder builder(rt, graphics.sprites());
    eng::DrawList list = builder.build(eng::TargetMapping::identity({1920, 1080}));
    double area = 0;
    for (const eng::DrawPass& pass : list.passes)
      for (size_t i = 0; i + 2 < pass.vertices.size(); i += 3) {
        glm::vec2 a = pass.vertices[i].position, b = pass.vertices[i + 1].position,
                  c = pass.vertices[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
      }
    return area / (1920.0 * 1080.0);
  }
};

// Arguments: pan (0 still, 1 a finger drags the floor), dense (0 floor-like, 1 dense).
void BM_FloorFrame(benchmark::State& state) {
  FloorScene scene(state.range(1) != 0);
  bool pan = state.range(0) != 0;
  scene.renderer.render();  // the first frame rasterises what is in view; frames after it are measured
  finishFrame(scene.renderer.handle());
  std::vector<double> ms;
  float x = 0;
  for (auto _ : state) {
    if (pan) {  // a finger drags the floor sideways, back and forth across the middle screen
      x += 0.05f;
      scene.camera->node().setPosition({std::sin(x) * 4, 0, -10});
    }
    auto start = std::chrono::steady_clock::now();
    scene.renderer.render();
    finishFrame(scene.renderer.handle());
    ms.push_back(msSince(start));
    state.SetIterationTime(ms.back() / 1000);
  }
  reportMedian(state, ms);
  const auto& stats = scene.renderer.lastStats();
  state.counters["items_drawn"] = double(stats.items);
  state.counters["draw_calls"] = double(stats.drawCalls);
  state.counters["texture_mb"] = double(stats.textureBytes) / (1 << 20);
  state.counters["on_screen"] = scene.onScreen;
  state.counters["coverage"] = scene.coverage();
  state.SetLabel(std::string(scene.renderer.driverName()));
}
BENCHMARK(BM_FloorFrame)
    ->ArgNames({"pan", "dense"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

// 300 distinct pictures, each rasterised and uploaded the first time it is drawn: one frame that shows
// them all, from reading the files to the finished frame.
void BM_Rasterise300Svgs(benchmark::State& state) {
  fs::path content = makeContent("svg300");
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(0, 1);
  for (int i = 0; i < 300; ++i) {
    int w = 90 + int(u(rng) * 300), h = 90 + int(u(rng) * 300);
    write(content / "resources" / "Bench" / ("pic_" + std::to_string(i) + ".svg"), artSvg(rng, w, h, 20));
  }
  platform::SdlWindow window({.size = {1920, 1080}, .offscreen = true, .title = "bench"});
  std::vector<double> ms;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    eng::Runtime rt{eng::Runtime::Config{content.string(), content.string(), 1}};
    platform::SdlRenderer renderer(window, rt, rt.graphics(), {false, false, 400u << 20});
    rt.createScene("Main");
    rt.createNode("Camera").addComponent<eng::Camera>().node().setPosition({0, 0, -10});
    for (int i = 0; i < 300; ++i) {
      eng::Node& n = rt.createNode("pic");
      n.setPosition({-9 + (i % 20) * 0.95f, -5 + (i / 20) * 0.7f, 0});
      n.setLocalScale({0.3f, 0.3f, 1});  // small on screen, rasterised at full size all the same
      n.addComponent<eng::SpriteRenderer>().sprite = "Bench/pic_" + std::to_string(i);
    }
    renderer.render();
    finishFrame(renderer.handle());
    ms.push_back(msSince(start));
    state.SetIterationTime(ms.back() / 1000);
    state.counters["textures"] = double(renderer.lastStats().textures);
  }
  reportMedian(state, ms);
  state.counters["budget_ms"] = 2000;
  fs::remove_all(content);
}
BENCHMARK(BM_Rasterise300Svgs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
