// Furniture on a crowded floor: the room solver for one release among 60 standing pieces that lands on two
// of them, and on four at once (target below 0.5 ms), and rebuilding a saved floor of 60 pieces from the
// record as the floor starts (target below 150 ms): a floor holds 50, so 50 are placed and the last 10
// are checked and left out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/Preferences.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "furniture/Room.h"
#include "scenes/MyGlobal.h"
#include "scenes/SaveReadInfo.h"
#include "vessels/Vessel.h"

namespace {

constexpr int kPieces = 60;
constexpr float kPitch = 3.2f;  // sofas 3 wide, side by side
constexpr float kWidth = kPieces * kPitch + 4;

// Floor1 of one long room: its floor from x 0 to kWidth, y -4.8 .. -2.6.
game::FurnitureSceneGlobal& buildFloor(eng::Runtime& rt) {
  eng::Scene& main = rt.createScene("Main");
  eng::Node& floor = main.addRoot("Floor1");
  floor.addChild("Left").setPosition({0, 0, 0});
  eng::Node& right = floor.addChild("Right");
  right.setPosition({kWidth, -4.8f, 0});
  floor.addChild("DropPoint").setPosition({0, -1.6f, 0});
  floor.addChild("Ceiling").setPosition({0, 5.4f, 0});
  eng::Node& ground = floor.addChild("Rooms").addChild("Room").addChild("Ground");
  const glm::vec2 corners[] = {{0, -4.8f}, {kWidth, -4.8f}, {kWidth, -2.6f}, {0, -2.6f}};
  for (int i = 0; i < 4; ++i) ground.addChild("P" + std::to_string(i)).setPosition({corners[i], 0});
  auto& box = ground.addComponent<eng::BoxCollider2D>();
  box.offset = {kWidth / 2, -3.7f};
  box.size = {kWidth, 2.2f};
  auto& v = ground.addComponent<game::Vessel>();
  v.Mytitle = game::_MyTitleEnum::ground;
  v.pointCount = 4;
  game::MyGlobal& g = game::MyGlobal::Instance(rt);
  g.sceneObj = {&floor};
  g.ActiveScene_Enum = game::SceneNameType::Floor1;
  g.leftRange = floor.find("Left");
  g.rightDownRange = &right;
  return floor.addComponent<game::FurnitureSceneGlobal>();
}

// The saved record of 60 sofas in a row (the game's own sofa template).
std::string sixtySofas() {
  game::MyDataInfo info = game::MyDataInfo::FirstRun();
  std::vector<game::furnitureData>& layout = info.furnitureDatas[game::SceneNameType::Floor1];
  for (int i = 0; i < kPieces; ++i) {
    game::furnitureData d;
    d.furnitureType = game::furnitureType::furniture_ins_01;
    d.siteType = game::FurnitureSiteType::OnGround;
    const float x = 2 + kPitch * float(i);
    d.pos_W = {x, -2.3f, -2.8f};
    d.parentPath = "Rooms/Room/Ground";
    d.endBounds = {{x, -2.8f, -2.8f}, {3, 0.36f, 0}};
    layout.push_back(d);
  }
  return info.toJsonText();
}

void BM_SolverOneReleaseAmong60(benchmark::State& state) {
  // The footprints of 60 sofas in a row; a sofa let go over the gap between the 21st and the 22nd
  // overlaps both (with argument 4, a long table overlapping four).
  std::vector<eng::Bounds> placed;
  for (int i = 0; i < kPieces; ++i) placed.push_back({{2 + kPitch * float(i), -2.8f, 0}, {1.5f, 0.18f, 0}});
  const float span = state.range(0) == 2 ? 3 : 3 * kPitch;
  const eng::Bounds released{{2 + kPitch * 20.5f, -2.8f, 0}, {span / 2, 0.18f, 0}};
  size_t found = 0;
  for (auto _ : state) {
    std::vector<glm::vec2> steps = game::Room::Solve(placed, released);
    found = steps.size();
    benchmark::DoNotOptimize(steps.data());
  }
  state.counters["ways_out"] = double(found);
}
BENCHMARK(BM_SolverOneReleaseAmong60)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_RebuildSavedFloorOf60(benchmark::State& state) {
  const std::string saved = sixtySofas();
  for (auto _ : state) {
    eng::Runtime rt({DOLLHOUSE_CONTENT_DIR, "", 1});
    rt.log().setEnabled(false);
    rt.prefs().setString(game::SaveReadInfo::kPrefsKey, saved);
    game::FurnitureSceneGlobal& registry = buildFloor(rt);
    game::SaveReadInfo::Instance(rt).DataInfo();  // the record is read before the floor starts
    const auto start = std::chrono::steady_clock::now();
    rt.step(1 / 60.f);  // the floor starts: its layout is rebuilt
    const auto end = std::chrono::steady_clock::now();
    if (registry.createdFurnitureCount != 50) state.SkipWithError("the floor did not rebuild");
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_RebuildSavedFloorOf60)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
