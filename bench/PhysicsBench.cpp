// Queries against a floor-sized scene: 2,000 colliders spread over about four screens (80 x 12
// world units), under a floor root with a few container levels, as in the game's floors. Run with
// --benchmark_repetitions=10 and read the medians; a 60 Hz frame is 16.7 ms.
//
// Every query runs twice side by side: "tree" searches the collision world's tree, "walk" walks every
// collider as the tree's reference does (Physics::setIndexed(false)). The first query of a frame and
// the one after the floor root moved are timed with that frame's or move's own reading.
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

const char* modeName(bool tree) { return tree ? "tree" : "walk"; }
constexpr float kFloorWidth = 80, kFloorHeight = 12;

struct Floor {
  eng::Runtime rt{eng::Runtime::Config{}};
  eng::Node* root = nullptr;
  std::mt19937 rng{7};

  explicit Floor(bool tree = true) {
    rt.createScene("Main");
    root = &rt.createNode("Floor");
    rt.physics().setIndexed(tree);
  }
  // What a new frame does to the collision world, without the rest of the frame's work.
  void nextFrame() { ++rt.time().frameCount; }
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  // Every tenth node starts a small container that the next ones sit in.
  eng::Node& place(int i, eng::Node*& container, float width = kFloorWidth) {
    eng::Node* parent = container && i % 10 != 0 ? container : root;
    eng::Node& n = parent->addChild("Item" + std::to_string(i));
    n.setPosition(
        {uniform(-width / 2, width / 2), uniform(-kFloorHeight / 2, kFloorHeight / 2), uniform(-2, 2)});
    if (i % 10 == 0) container = &n;
    return n;
  }
};

// Mostly boxes, as the game's containers and items are, with circles, polygons and floor edges.
void fill2D(Floor& f, int count = kColliders) {
  eng::Node* container = nullptr;
  for (int i = 0; i < count; ++i) {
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

// `count` boxes at the density of 2,000 on a floor (the floor grows wider with more).
void fill3D(Floor& f, int count = kColliders) {
  eng::Node* container = nullptr;
  float width = kFloorWidth * float(count) / kColliders;
  for (int i = 0; i < count; ++i) {
    eng::Node& n = f.place(i, container, width);
    n.addComponent<eng::BoxCollider>().size = {f.uniform(0.3f, 2), f.uniform(0.3f, 2), 1};
    if (i % 16 == 0) n.setEuler({0, 0, f.uniform(-30, 30)});  // a few tilted props
  }
}

std::vector<float> castXs() {
  std::vector<float> xs;
  for (int i = 0; i < 64; ++i) xs.push_back(-kFloorWidth / 2 + kFloorWidth * (i + 0.5f) / 64);
  return xs;
}

// Boxes only, as the pick among boxes is measured: a floor of `count` boxes at the same density, so
// that a point meets as many boxes at every size (the floor grows wider).
void fillBoxes2D(Floor& f, int count) {
  eng::Node* container = nullptr;
  float width = kFloorWidth * float(count) / kColliders;
  for (int i = 0; i < count; ++i) {
    eng::Node* parent = container && i % 10 != 0 ? container : f.root;
    eng::Node& n = parent->addChild("Item" + std::to_string(i));
    n.setPosition(
        {f.uniform(-width / 2, width / 2), f.uniform(-kFloorHeight / 2, kFloorHeight / 2), f.uniform(-2, 2)});
    if (i % 10 == 0) container = &n;
    n.addComponent<eng::BoxCollider2D>().size = {f.uniform(0.3f, 2), f.uniform(0.2f, 1.5f)};
  }
}

std::vector<glm::vec2> pickPoints(float width) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < 64; ++i)
    points.push_back({-width / 2 + width * float(97 * i % 64 + 0.5f) / 64,
                      -kFloorHeight / 2 + kFloorHeight * float(53 * i % 64 + 0.5f) / 64});
  return points;
}

// The touch pick of a 2D item: the shape under a finger nearest the viewer, among `range(0)` boxes.
// Each pick after the frame's first (the frame's reading is done).
void BM_PickPoint2D(benchmark::State& state) {
  bool tree = state.range(1);
  int count = int(state.range(0));
  Floor f(tree);
  fillBoxes2D(f, count);
  auto points = pickPoints(kFloorWidth * float(count) / kColliders);
  size_t i = 0, found = 0;
  for (auto _ : state) {
    auto* hit = f.rt.physics().overlapPoint2D(points[i++ % points.size()]);
    found += hit != nullptr;
    benchmark::DoNotOptimize(hit);
  }
  state.SetLabel(modeName(tree));
  state.counters["found"] = benchmark::Counter(double(found) / double(state.iterations()));
}
BENCHMARK(BM_PickPoint2D)->ArgsProduct({{500, 2000, 8000}, {1, 0}});

// The first pick of a frame: the frame's field check of every collider comes with it.
void BM_PickPoint2D_FirstInFrame(benchmark::State& state) {
  bool tree = state.range(0);
  Floor f(tree);
  fillBoxes2D(f, kColliders);
  auto points = pickPoints(kFloorWidth);
  size_t i = 0;
  for (auto _ : state) {
    f.nextFrame();
    auto* hit = f.rt.physics().overlapPoint2D(points[i++ % points.size()]);
    benchmark::DoNotOptimize(hit);
  }
  state.SetLabel(modeName(tree));
}
BENCHMARK(BM_PickPoint2D_FirstInFrame)->Arg(1)->Arg(0);

// The first pick after the floor's root moved: every collider's world shape is read again.
void BM_PickPoint2D_AfterRootMove(benchmark::State& state) {
  bool tree = state.range(0);
  Floor f(tree);
  fillBoxes2D(f, kColliders);
  auto points = pickPoints(kFloorWidth);
  size_t i = 0;
  for (auto _ : state) {
    f.root->setPosition({(i % 2) * 0.01f, 0, 0});
    auto* hit = f.rt.physics().overlapPoint2D(points[i++ % points.size()]);
    benchmark::DoNotOptimize(hit);
  }
  state.SetLabel(modeName(tree));
}
BENCHMARK(BM_PickPoint2D_AfterRootMove)->Arg(1)->Arg(0);

// The drop resolution's cast: straight down from above the floor, unlimited, every hit, among the
// mixed shapes of a floor (boxes, circles, concave polygons, edges).
void BM_RaycastAll2D_2000(benchmark::State& state) {
  bool tree = state.range(0);
  Floor f(tree);
  fill2D(f);
  auto xs = castXs();
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    auto h = f.rt.physics().raycast2DAll({xs[i++ % xs.size()], kFloorHeight}, {0, -1});
    hits += h.size();
    benchmark::DoNotOptimize(h.data());
  }
  state.SetLabel(modeName(tree));
  state.counters["hits_per_cast"] = benchmark::Counter(double(hits) / double(state.iterations()));
}
BENCHMARK(BM_RaycastAll2D_2000)->Arg(1)->Arg(0);

// The first cast of a frame.
void BM_RaycastAll2D_2000_FirstInFrame(benchmark::State& state) {
  bool tree = state.range(0);
  Floor f(tree);
  fill2D(f);
  auto xs = castXs();
  size_t i = 0;
  for (auto _ : state) {
    f.nextFrame();
    auto h = f.rt.physics().raycast2DAll({xs[i++ % xs.size()], kFloorHeight}, {0, -1});
    benchmark::DoNotOptimize(h.data());
  }
  state.SetLabel(modeName(tree));
}
BENCHMARK(BM_RaycastAll2D_2000_FirstInFrame)->Arg(1)->Arg(0);

// The first cast after the floor root moved: every collider rebuilds its world shape.
void BM_RaycastAll2D_2000_AfterRootMove(benchmark::State& state) {
  bool tree = state.range(0);
  Floor f(tree);
  fill2D(f);
  auto xs = castXs();
  size_t i = 0;
  for (auto _ : state) {
    f.root->setPosition({(i % 2) * 0.01f, 0, 0});
    auto h = f.rt.physics().raycast2DAll({xs[i++ % xs.size()], kFloorHeight}, {0, -1});
    benchmark::DoNotOptimize(h.data());
  }
  state.SetLabel(modeName(tree));
}
BENCHMARK(BM_RaycastAll2D_2000_AfterRootMove)->Arg(1)->Arg(0);

// Everything the next query would read again, all at once (syncTransforms): the old first query of
// every frame, kept for comparison.
void BM_RaycastAll2D_2000_AfterSync(benchmark::State& state) {
  bool tree = state.range(0);
  Floor f(tree);
  fill2D(f);
  auto xs = castXs();
  size_t i = 0;
  for (auto _ : state) {
    f.rt.physics().syncTransforms();
    auto h = f.rt.physics().raycast2DAll({xs[i++ % xs.size()], kFloorHeight}, {0, -1});
    benchmark::DoNotOptimize(h.data());
  }
  state.SetLabel(modeName(tree));
}
BENCHMARK(BM_RaycastAll2D_2000_AfterSync)->Arg(1)->Arg(0);

struct Picker {
  eng::Camera* cam;
  std::vector<glm::vec2> touches;
  // Touches over the whole floor: the camera is moved along to each one's part of the floor.
  float width;
  Picker(Floor& f, int count = kColliders) : width(kFloorWidth * float(count) / kColliders) {
    eng::Node& camNode = f.rt.createNode("Main Camera");
    camNode.setPosition({0, 0, -10});
    cam = &camNode.addComponent<eng::Camera>();
    cam->isMain = true;
    for (int i = 0; i < 64; ++i) touches.push_back({float(97 * i % 1920), float(53 * i % 1080)});
  }
  eng::Ray ray(size_t i) const {
    eng::Ray r = cam->screenPointToRay(touches[i % touches.size()]);
    r.origin.x += width * (float(i * 37 % 64) / 64 - 0.5f);
    return r;
  }
};

// The touch dispatcher's pick: a ray from the main camera through a touch, nearest box (as above:
// each pick after the frame's first).
void BM_CameraPick_Boxes(benchmark::State& state) {
  bool tree = state.range(1);
  Floor f(tree);
  fill3D(f, int(state.range(0)));
  Picker p(f, int(state.range(0)));
  size_t i = 0, picked = 0;
  for (auto _ : state) {
    auto hit = f.rt.physics().raycast(p.ray(i++));
    picked += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.SetLabel(modeName(tree));
  state.counters["picked"] = benchmark::Counter(double(picked) / double(state.iterations()));
}
BENCHMARK(BM_CameraPick_Boxes)->ArgsProduct({{500, 2000, 8000}, {1, 0}});

// Every box the touch's ray passes through.
void BM_CameraRayAll_2000Boxes(benchmark::State& state) {
  bool tree = state.range(0);
  Floor f(tree);
  fill3D(f);
  Picker p(f);
  size_t i = 0;
  for (auto _ : state) {
    auto hits = f.rt.physics().raycastAll(p.ray(i++));
    benchmark::DoNotOptimize(hits.data());
  }
  state.SetLabel(modeName(tree));
}
BENCHMARK(BM_CameraRayAll_2000Boxes)->Arg(1)->Arg(0);

// The first pick of a frame.
void BM_CameraPick_2000Boxes_FirstInFrame(benchmark::State& state) {
  bool tree = state.range(0);
  Floor f(tree);
  fill3D(f);
  Picker p(f);
  size_t i = 0;
  for (auto _ : state) {
    f.nextFrame();
    auto hit = f.rt.physics().raycast(p.ray(i++));
    benchmark::DoNotOptimize(hit);
  }
  state.SetLabel(modeName(tree));
}
BENCHMARK(BM_CameraPick_2000Boxes_FirstInFrame)->Arg(1)->Arg(0);

// The first pick after the floor root moved.
void BM_CameraPick_2000Boxes_AfterRootMove(benchmark::State& state) {
  bool tree = state.range(0);
  Floor f(tree);
  fill3D(f);
  Picker p(f);
  size_t i = 0;
  for (auto _ : state) {
    f.root->setPosition({(i % 2) * 0.01f, 0, 0});
    auto hit = f.rt.physics().raycast(p.ray(i++));
    benchmark::DoNotOptimize(hit);
  }
  state.SetLabel(modeName(tree));
}
BENCHMARK(BM_CameraPick_2000Boxes_AfterRootMove)->Arg(1)->Arg(0);

// A dragged item moving over the floor: one collider moves each frame, then the hover cast.
void BM_RaycastAll2D_2000_OneMovedPerFrame(benchmark::State& state) {
  bool tree = state.range(0);
  Floor f(tree);
  fill2D(f);
  eng::Node& held = f.root->addChild("Held");
  held.addComponent<eng::BoxCollider2D>();
  auto xs = castXs();
  size_t i = 0;
  for (auto _ : state) {
    f.nextFrame();
    float x = xs[i++ % xs.size()];
    held.setPosition({x, 0, -3});
    auto h = f.rt.physics().raycast2DAll({x, kFloorHeight}, {0, -1});
    benchmark::DoNotOptimize(h.data());
  }
  state.SetLabel(modeName(tree));
}
BENCHMARK(BM_RaycastAll2D_2000_OneMovedPerFrame)->Arg(1)->Arg(0);

}  // namespace
