// Ray casts against a floor-sized scene: 2,000 colliders spread over about four screens (80 x 12
// world units), under a floor root with a few container levels, as in the game's floors. Run with
// --benchmark_repetitions=10 and read the medians; a 60 Hz frame is 16.7 ms.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"

namespace {

constexpr int kColliders = 2000;
constexpr float kFloorWidth = 80, kFloorHeight = 12;

struct Floor {
  eng::Runtime rt{eng::Runtime::Config{}};
  eng::Node* root = nullptr;
  std::mt19937 rng{7};

  Floor() {
    rt.createScene("Main");
    root = &rt.createNode("Floor");
  }
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  // Every tenth node starts a small container that the next ones sit in.
  eng::Node& place(int i, eng::Node*& container) {
    eng::Node* parent = container && i % 10 != 0 ? container : root;
    eng::Node& n = parent->addChild("Item" + std::to_string(i));
    n.setPosition({uniform(-kFloorWidth / 2, kFloorWidth / 2), uniform(-kFloorHeight / 2, kFloorHeight / 2),
                   uniform(-2, 2)});
    if (i % 10 == 0) container = &n;
    return n;
  }
};

// Mostly boxes, as the game's containers and items are, with circles, polygons and floor edges.
void fill2D(Floor& f) {
  eng::Node* container = nullptr;
  for (int i = 0; i < kColliders; ++i) {
    eng::Node& n = f.place(i, container);
    switch (i % 8) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
        n.addComponent<eng::BoxCollider2D>().size = {f.uniform(0.3f, 2), f.uniform(0.2f, 1.5f)};
        break;
      case 5:
        n.addComponent<eng::CircleCollider2D>().radius = f.uniform(0.2f, 0.8f);
        break;
      case 6: {
        auto& p = n.addComponent<eng::PolygonCollider2D>();
        p.points = {{-0.8f, -0.4f}, {0.8f, -0.4f}, {0.6f, 0.5f}, {0, 0.1f}, {-0.6f, 0.5f}};  // concave
        break;
      }
      case 7:
        n.addComponent<eng::EdgeCollider2D>().points = {{-2, 0}, {-0.5f, -0.3f}, {1, 0}, {2, 0.2f}};
        break;
    }
  }
}

void fill3D(Floor& f) {
  eng::Node* container = nullptr;
  for (int i = 0; i < kColliders; ++i) {
    eng::Node& n = f.place(i, container);
    n.addComponent<eng::BoxCollider>().size = {f.uniform(0.3f, 2), f.uniform(0.3f, 2), 1};
    if (i % 16 == 0) n.setEuler({0, 0, f.uniform(-30, 30)});  // a few tilted props
  }
}

std::vector<float> castXs() {
  std::vector<float> xs;
  for (int i = 0; i < 64; ++i) xs.push_back(-kFloorWidth / 2 + kFloorWidth * (i + 0.5f) / 64);
  return xs;
}

// The drop resolution's cast: straight down from above the floor, unlimited, every hit. The queries
// of a frame share one reading of the colliders, so this is the cost of each cast after the first.
void BM_RaycastAll2D_2000(benchmark::State& state) {
  Floor f;
  fill2D(f);
  auto xs = castXs();
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    auto h = f.rt.physics().raycast2DAll({xs[i++ % xs.size()], kFloorHeight}, {0, -1});
    hits += h.size();
    benchmark::DoNotOptimize(h.data());
  }
  state.counters["hits_per_cast"] = benchmark::Counter(double(hits) / double(state.iterations()));
}
BENCHMARK(BM_RaycastAll2D_2000);

// The first cast of a frame, which reads every collider's node transform and fields first.
void BM_RaycastAll2D_2000_FirstInFrame(benchmark::State& state) {
  Floor f;
  fill2D(f);
  auto xs = castXs();
  size_t i = 0;
  for (auto _ : state) {
    f.rt.physics().syncTransforms();
    auto h = f.rt.physics().raycast2DAll({xs[i++ % xs.size()], kFloorHeight}, {0, -1});
    benchmark::DoNotOptimize(h.data());
  }
}
BENCHMARK(BM_RaycastAll2D_2000_FirstInFrame);

// The first cast after the floor root moved: every collider rebuilds its world shape.
void BM_RaycastAll2D_2000_AfterRootMove(benchmark::State& state) {
  Floor f;
  fill2D(f);
  auto xs = castXs();
  size_t i = 0;
  for (auto _ : state) {
    f.root->setPosition({(i % 2) * 0.01f, 0, 0});
    f.rt.physics().syncTransforms();
    auto h = f.rt.physics().raycast2DAll({xs[i++ % xs.size()], kFloorHeight}, {0, -1});
    benchmark::DoNotOptimize(h.data());
  }
}
BENCHMARK(BM_RaycastAll2D_2000_AfterRootMove);

// The touch dispatcher's pick: a ray from the main camera through a touch, nearest box (as above:
// each pick after the frame's first).
void BM_CameraPick_2000Boxes(benchmark::State& state) {
  Floor f;
  fill3D(f);
  eng::Node& camNode = f.rt.createNode("Main Camera");
  camNode.setPosition({0, 0, -10});
  auto& cam = camNode.addComponent<eng::Camera>();
  cam.isMain = true;
  std::vector<glm::vec2> touches;
  for (int i = 0; i < 64; ++i) touches.push_back({float(97 * i % 1920), float(53 * i % 1080)});
  size_t i = 0, picked = 0;
  for (auto _ : state) {
    eng::Ray ray = cam.screenPointToRay(touches[i++ % touches.size()]);
    auto hit = f.rt.physics().raycast(ray);
    picked += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["picked"] = benchmark::Counter(double(picked) / double(state.iterations()));
}
BENCHMARK(BM_CameraPick_2000Boxes);

// The first pick of a frame, reading every box's node transform and fields first.
void BM_CameraPick_2000Boxes_FirstInFrame(benchmark::State& state) {
  Floor f;
  fill3D(f);
  eng::Node& camNode = f.rt.createNode("Main Camera");
  camNode.setPosition({0, 0, -10});
  auto& cam = camNode.addComponent<eng::Camera>();
  size_t i = 0;
  for (auto _ : state) {
    f.rt.physics().syncTransforms();
    auto hit = f.rt.physics().raycast(cam.screenPointToRay({float(97 * i % 1920), float(53 * i % 1080)}));
    ++i;
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_CameraPick_2000Boxes_FirstInFrame);

}  // namespace
