// One frame of the engine (Runtime::step) under a heavy load of each kind: components, tweens,
// routines. A 60 Hz frame has 16.7 ms for everything; each of these should stay well below 1 ms.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kCount = 10'000;
constexpr float kFrame = 1 / 60.f;

struct Spinner : eng::Component {
  ENG_COMPONENT(Spinner, eng::Component)
 public:
  float angle = 0;
  void onUpdate() override { angle += 1; }
};
ENG_REGISTER_COMPONENT(Spinner)

struct Idle : eng::Component {
  ENG_COMPONENT(Idle, eng::Component)
};
ENG_REGISTER_COMPONENT(Idle)

// Blinks now and then, like a character's eyes: most of the time it is waiting.
eng::Routine blink(float first, float period, int* blinks) {
  co_await eng::WaitSeconds{first};
  for (;;) {
    ++*blinks;
    co_await eng::WaitSeconds{period};
  }
}

eng::Routine everyFrame(int* runs) {
  for (;;) {
    ++*runs;
    co_await eng::WaitFrames{1};
  }
}

void BM_FrameWithUpdatedComponents(benchmark::State& state) {
  eng::Runtime rt({});
  rt.createScene("Main");
  for (int i = 0; i < kCount; ++i) rt.createNode("n").addComponent<Spinner>();
  rt.step(kFrame);  // the first frame runs every onStart
  for (auto _ : state) rt.step(kFrame);
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameWithUpdatedComponents)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRunningTweens(benchmark::State& state) {
  eng::Runtime rt({});
  rt.createScene("Main");
  for (int i = 0; i < kCount; ++i) {
    eng::Node& n = rt.createNode("n");
    rt.tweens().localMoveTo(n, {1, 2, 0}, 1 + (i % 7) * 0.1f).setLoops(-1, eng::LoopType::Yoyo);
  }
  rt.step(kFrame);
  for (auto _ : state) rt.step(kFrame);
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameWithRunningTweens)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
  // 100 owners with 100 routines each; every routine wakes every 1-3 s, so a frame resumes about 80.
  eng::Runtime rt({});
  rt.createScene("Main");
  std::mt19937 random(7);
  std::uniform_real_distribution<float> seconds(1, 3);
  int blinks = 0;
  for (int owner = 0; owner < 100; ++owner) {
    auto& c = rt.createNode("owner").addComponent<Idle>();
    for (int i = 0; i < kCount / 100; ++i) c.startRoutine(blink(seconds(random), seconds(random), &blinks));
  }
  rt.step(kFrame);
  for (auto _ : state) rt.step(kFrame);
  benchmark::DoNotOptimize(blinks);
  state.counters["routines"] = double(rt.routines().runningCount());
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_FrameResumingEveryRoutine(benchmark::State& state) {
  // The worst case: all 10,000 routines wait one frame and are resumed every frame.
  eng::Runtime rt({});
  rt.createScene("Main");
  int runs = 0;
  auto& c = rt.createNode("owner").addComponent<Idle>();
  for (int i = 0; i < kCount; ++i) c.startRoutine(everyFrame(&runs));
  rt.step(kFrame);
  for (auto _ : state) rt.step(kFrame);
  benchmark::DoNotOptimize(runs);
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FrameResumingEveryRoutine)->Unit(benchmark::kMicrosecond);

}  // namespace
