// Wearables on the game's own Floor1: putting the crown on the rabbit and taking it off again (the head's
// placement of the piece, the worn and loose pictures and boxes switched), and one check of a make-up
// tool held over a face, which looks at every head of the twenty animals.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "characters/CharaTouVessel.h"
#include "dressup/HuaZhuang.h"
#include "dressup/TouShi.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "scenes/DontDestory.h"

#ifndef DOLLHOUSE_CONTENT_DIR
#define DOLLHOUSE_CONTENT_DIR "content"
#endif

namespace {

namespace fs = std::filesystem;

struct DressedFloor {
  fs::path data = fs::temp_directory_path() / "dollhouse-bench-wear-data";
  eng::Runtime rt{eng::Runtime::Config{DOLLHOUSE_CONTENT_DIR, data.string(), 1}};
  game::CharaTouVessel* head = nullptr;
  game::TouShi* crown = nullptr;
  game::HuaZhuang* lipstick = nullptr;

  DressedFloor() {
    rt.log().setEnabled(false);
    rt.sceneManager().loadScene("Main", eng::LoadMode::Single);
    for (int i = 0; i < 5; ++i) rt.step(1.0f / 60);
    game::DontDestory::Instance(rt).EnableScene(game::SceneNameType::Floor1);
    for (int i = 0; i < 240; ++i) rt.step(1.0f / 60);
    rt.forEachNode([&](eng::Node& n) {
      if (n.name() == "Head" && n.parent() && n.parent()->name() == "tuzi")
        head = n.getComponent<game::CharaTouVessel>();
      if (n.name() == "Crown") crown = n.getComponent<game::TouShi>();
      if (n.name() == "Lipstick") lipstick = n.getComponent<game::HuaZhuang>();
    });
  }
  ~DressedFloor() { fs::remove_all(data); }
};

DressedFloor& floor1() {
  static DressedFloor f;
  return f;
}

void BM_CrownOnAndOff(benchmark::State& state) {
  DressedFloor& f = floor1();
  if (!f.head || !f.crown) {
    state.SkipWithError("no rabbit or crown in Floor1");
    return;
  }
  for (auto _ : state) {
    f.head->PutInVessel(*f.crown);
    f.crown->OutVessel();
    state.PauseTiming();
    f.rt.step(1.0f / 60);  // the tweens started above run out of the way
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CrownOnAndOff)->Unit(benchmark::kMicrosecond);

void BM_MakeUpCheckOverAFace(benchmark::State& state) {
  DressedFloor& f = floor1();
  if (!f.head || !f.lipstick || !f.lipstick->huaZhuangPoint.get()) {
    state.SkipWithError("no rabbit or lipstick in Floor1");
    return;
  }
  f.lipstick->huaZhuangPoint.get()->setPosition(f.head->HitPointTf()->position());
  for (auto _ : state) benchmark::DoNotOptimize(f.lipstick->HitTouOnDrag());
}
BENCHMARK(BM_MakeUpCheckOverAFace)->Unit(benchmark::kMicrosecond);

}  // namespace
