// A minute of pouring and drinking in the game's own Floor1 kitchen with ten animals out: the kettle is
// held pouring over the mugs on the counter the whole time (a poured mug is emptied again a moment
// later), and every half second a full mug is carried to the next animal's mouth and drunk from, which
// makes the animal munch, change its face and puff. Each frame's update is timed (no drawing); the
// counters give the 99th percentile and the longest frame in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/CharaMouthVessel.h"
#include "engine/core/Runtime.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "items/Cup.h"
#include "items/Kettle.h"
#include "scenes/DontDestory.h"

#ifndef DOLLHOUSE_CONTENT_DIR
#define DOLLHOUSE_CONTENT_DIR "content"
#endif

namespace {

namespace fs = std::filesystem;

constexpr const char* kAnimals[] = {"shizi", "gou", "niao", "baozi", "yang", "qie", "hema"};

struct Kitchen {
  fs::path data = fs::temp_directory_path() / "dollhouse-bench-drinks-data";
  eng::Runtime rt{eng::Runtime::Config{DOLLHOUSE_CONTENT_DIR, data.string(), 1}};
  std::vector<game::CharaMouthVessel*> mouths;
  std::vector<game::Cup*> mugs;
  game::Kettle* kettle = nullptr;

  Kitchen() {
    rt.log().setEnabled(false);
    rt.sceneManager().loadScene("Main", eng::LoadMode::Single);
    for (int i = 0; i < 5; ++i) rt.step(1.0f / 60);
    game::DontDestory::Instance(rt).EnableScene(game::SceneNameType::Floor1);
    for (int i = 0; i < 5; ++i) rt.step(1.0f / 60);
    eng::Node* floor = find("Main/Floor1/Rooms/Kitchen/Ground");
    float x = 29.5f;
    for (const char* animal : kAnimals) {
      rt.resources().instantiate(std::string("Characters/") + animal, floor, glm::vec3(x, -3.6f, -3.6f));
      x += 1.5f;
    }
    for (int i = 0; i < 60; ++i) rt.step(1.0f / 60);
    rt.forEachNode([&](eng::Node& n) {
      if (!n.activeInHierarchy()) return;
      const bool inFloor = n.path().rfind("Main/Floor1/", 0) == 0;
      if (auto* m = n.getComponent<game::CharaMouthVessel>(); m && m->Chara() && inFloor) mouths.push_back(m);
      if (auto* c = n.getComponent<game::Cup>()) mugs.push_back(c);
      if (auto* k = n.getComponent<game::Kettle>()) kettle = k;
    });
  }
  ~Kitchen() { fs::remove_all(data); }

  eng::Node* find(const std::string& path) {
    eng::Node* found = nullptr;
    rt.forEachNode([&](eng::Node& n) {
      if (!found && n.path() == path) found = &n;
    });
    return found;
  }
};

double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_MinuteOfPouringAndDrinking(benchmark::State& state) {
  Kitchen k;
  if (!k.kettle || k.mugs.size() < 2 || k.mouths.size() < 10) {
    state.SkipWithError("the kitchen lacks its kettle, mugs or ten animals");
    return;
  }
  // The kettle hangs over the first mug; the second mug is the one carried to the mouths.
  eng::Node& kettle = k.kettle->node();
  game::Cup& poured = *k.mugs[0];
  game::Cup& carried = *k.mugs[1];
  std::vector<double> ms;
  int drunk = 0, poured_ = 0;
  for (auto _ : state) {
    ms.clear();
    kettle.setPosition(poured.node().position() + glm::vec3(-0.36f, 1.0f, 0));
    k.kettle->StartPour();
    for (int frame = 0; frame < 3600; ++frame) {
      if (frame % 60 == 59) {  // empty the poured mug again
        if (!poured.isEmpty) ++poured_;
        poured.SetEmpty();
        poured.ChangeCupState(true);
      }
      if (frame % 30 == 0) {  // the next animal drinks
        carried.SetFull("coffee");
        carried.ChangeCupState(false);
        game::CharaMouthVessel& mouth = *k.mouths[(frame / 30) % k.mouths.size()];
        carried.node().setPosition(mouth.node().position() - glm::vec3(0, 0.25f, 0));
      }
      const auto start = std::chrono::steady_clock::now();
      if (frame % 30 == 0) carried.OnTouchDrag();
      k.rt.step(1.0f / 60);
      ms.push_back(msSince(start));
      if (frame % 30 == 0 && carried.isEmpty) ++drunk;
    }
    k.kettle->StopPour();
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["max_ms"] = ms.back();
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["animals"] = double(k.mouths.size());
  state.counters["drunk"] = drunk;
  state.counters["poured"] = poured_;
}

}  // namespace

BENCHMARK(BM_MinuteOfPouringAndDrinking)->Unit(benchmark::kMillisecond)->Iterations(1);
