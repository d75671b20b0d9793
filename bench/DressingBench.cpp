// What one change of clothes costs the frame: a doll of the game's own template changing between two
// six-piece outfits (every piece's picture and place from the clothes layout, the sparkle from the pool,
// the change sound), and a whole exchange (a loose garment let go on the doll: the outfit goes on, the old
// one falls to the floor as a new loose piece). Headless, in a small scene with a room floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "characters/Character.h"
#include "dressup/ClothesExchange.h"
#include "dressup/SetClothes.h"
#include "dressup/UndressedClothes.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "vessels/Vessel.h"

#ifndef DOLLHOUSE_CONTENT_DIR
#define DOLLHOUSE_CONTENT_DIR "content"
#endif

namespace {

namespace fs = std::filesystem;

// A fresh data folder, removed once the runtime (declared after it) has written its last preferences.
struct DataFolder {
  fs::path path = fs::temp_directory_path() / "dollhouse-bench-dressing-data";
  DataFolder() { fs::remove_all(path); }
  ~DataFolder() { fs::remove_all(path); }
};

struct Room {
  DataFolder data;
  eng::Runtime rt{eng::Runtime::Config{DOLLHOUSE_CONTENT_DIR, data.path.string(), 1}};
  game::Character* cat = nullptr;

  Room() {
    rt.log().setEnabled(false);
    eng::Scene& scene = rt.createScene("Main");
    rt.setActiveScene(scene);
    eng::Node& ground = scene.addRoot("Ground");
    ground.setPosition({0, -3.7f, 0});
    ground.addComponent<eng::BoxCollider2D>().size = {30, 2.2f};
    const glm::vec2 points[] = {{-15, -4.8f}, {15, -4.8f}, {15, -2.6f}, {-15, -2.6f}};
    for (int i = 0; i < 4; ++i) ground.addChild("P" + std::to_string(i)).setPosition({points[i], 0});
    auto& floor = ground.addComponent<game::Vessel>();
    floor.Mytitle = game::_MyTitleEnum::ground;
    floor.pointCount = 4;
    eng::Node* n = rt.resources().instantiate("Characters/mao", nullptr, glm::vec3(-3, -3, -3));
    cat = n->getComponent<game::Character>();
    cat->canMove = true;
    for (int i = 0; i < 10; ++i) rt.step(1.0f / 60);
  }
};

// The change alone: undress, six pieces drawn, the sparkle taken from the pool, the sound.
void BM_OutfitChange(benchmark::State& state) {
  Room room;
  game::SetClothes& clothes = *room.cat->setClothes;
  const std::string outfits[] = {"king", "knight"};
  int i = 0;
  for (auto _ : state) {
    clothes.ChangeClothes(outfits[i++ & 1]);
    benchmark::DoNotOptimize(clothes.clothesType);
    state.PauseTiming();
    for (int f = 0; f < 90; ++f) room.rt.step(1.0f / 60);  // the sparkle goes back to the pool
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OutfitChange)->Unit(benchmark::kMicrosecond);

// The frame's update with an outfit change in it, against the same frame without one.
void BM_FrameWithOutfitChange(benchmark::State& state) {
  Room room;
  game::SetClothes& clothes = *room.cat->setClothes;
  const std::string outfits[] = {"king", "knight"};
  const bool change = state.range(0) != 0;
  int i = 0;
  double worst = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (change) clothes.ChangeClothes(outfits[i++ & 1]);
    room.rt.step(1.0f / 60);
    room.rt.step(1.0f / 60);  // the sparkle's first update
    worst = std::max(
        worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    for (int f = 0; f < 90; ++f) room.rt.step(1.0f / 60);
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_FrameWithOutfitChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole exchange: the garment let go on the doll, which changes; its old outfit falls as a new piece.
void BM_GarmentDroppedOnDoll(benchmark::State& state) {
  Room room;
  game::SetClothes& clothes = *room.cat->setClothes;
  const glm::vec2 point(room.cat->node().find("Body/HitBodyPoint")->position());
  std::string next = "king";
  for (auto _ : state) {
    state.PauseTiming();
    game::UndressedClothes* piece = game::ClothesExchange::MakeLoosePiece(room.rt, next, {point, -5});
    for (int f = 0; f < 2; ++f) room.rt.step(1.0f / 60);
    state.ResumeTiming();
    piece->MouseUp();
    benchmark::DoNotOptimize(clothes.clothesName);
    state.PauseTiming();
    // The fallen outfit is put away again, as if a child had hung it up.
    for (int f = 0; f < 90; ++f) room.rt.step(1.0f / 60);
    room.rt.forEachNode([](eng::Node& n) {
      if (n.getComponent<game::UndressedClothes>() && n.activeSelf()) n.setActive(false);
    });
    next = next == "king" ? "knight" : "king";
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GarmentDroppedOnDoll)->Unit(benchmark::kMicrosecond);

}  // namespace
