// The furniture layout reader: a saved record whose Floor1 layout is rebuilt on a floor of two rooms.
// Whatever the record holds, what is placed is placed soundly (inside the floor, counted, in one site
// list, within the limit) and the layout saved afterwards reads back whole.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "FuzzExpect.h"
#include "engine/core/Runtime.h"
#include "engine/io/Preferences.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "scenes/MyGlobal.h"
#include "scenes/SaveReadInfo.h"
#include "vessels/Vessel.h"

namespace {

game::Vessel& area(eng::Node& room, const char* name, game::_MyTitleEnum title,
                   std::initializer_list<glm::vec2> corners, glm::vec2 centre, glm::vec2 size) {
  eng::Node& n = room.addChild(name);
  n.setLayer(2);
  int i = 0;
  for (glm::vec2 c : corners) n.addChild("P" + std::to_string(i++)).setPosition({c.x, c.y, 0});
  auto& box = n.addComponent<eng::BoxCollider2D>();
  box.offset = centre;
  box.size = size;
  auto& v = n.addComponent<game::Vessel>();
  v.Mytitle = title;
  v.pointCount = int(corners.size());
  return v;
}

// Floor1 with a living room (x 0 .. 20) and a bedroom (x 20 .. 40), their floors and walls, as the game's
// floors have them.
game::FurnitureSceneGlobal& buildFloor(eng::Runtime& rt) {
  eng::Scene& main = rt.createScene("Main");
  eng::Node& floor = main.addRoot("Floor1");
  floor.addChild("Left").setPosition({0, 0, 0});
  eng::Node& right = floor.addChild("Right");
  right.setPosition({40, -4.8f, 0});
  floor.addChild("DropPoint").setPosition({0, -1.6f, 0});
  floor.addChild("Ceiling").setPosition({0, 5.4f, 0});
  eng::Node& rooms = floor.addChild("Rooms");
  std::vector<eng::Ref<eng::Collider2D>> walls;
  for (int r = 0; r < 2; ++r) {
    eng::Node& room = rooms.addChild(r == 0 ? "Living" : "Bedroom");
    const float x0 = 20.f * float(r), x1 = x0 + 20;
    area(room, "Ground", game::_MyTitleEnum::ground, {{x0, -4.8f}, {x1, -4.8f}, {x1, -2.6f}, {x0, -2.6f}},
         {x0 + 10, -3.7f}, {20, 2.2f});
    game::Vessel& wall = area(room, "Wall", game::_MyTitleEnum::frontWall,
                              {{x0, -0.6f}, {x1, -0.6f}, {x1, 4.6f}}, {x0 + 10, 2}, {20, 5.2f});
    walls.push_back(wall.node().getComponent<eng::Collider2D>());
  }
  game::MyGlobal& g = game::MyGlobal::Instance(rt);
  g.sceneObj = {&floor};
  g.ActiveScene_Enum = game::SceneNameType::Floor1;
  g.leftRange = floor.find("Left");
  g.rightDownRange = &right;
  auto& registry = floor.addComponent<game::FurnitureSceneGlobal>();
  registry.frontWall_Coll2Ds = walls;
  return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The preferences file is JSON, so what the game finds under "data" is always valid UTF-8: the bytes
  // are taken as such, any invalid sequence replaced.
  const std::string text =
      nlohmann::json::parse(nlohmann::json(std::string(reinterpret_cast<const char*>(data), size))
                                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
          .get<std::string>();
  eng::Runtime rt({DOLLHOUSE_CONTENT_DIR, "", 1});
  rt.prefs().setString(game::SaveReadInfo::kPrefsKey, text);
  game::FurnitureSceneGlobal* registry = nullptr;
  try {
    registry = &buildFloor(rt);
    rt.step(1 / 60.f);
  } catch (const std::exception& e) {
    fuzz::fault(std::string("rebuilding the layout threw: ") + e.what());
  }

  int placed = 0;
  for (const auto& [site, list] : registry->Furnitures_InScene())
    for (const auto& ref : list) {
      game::Furniture* f = ref.get();
      fuzz::expect(f != nullptr, "a site list names a furniture that is gone");
      fuzz::expect(f->siteType == site, "a furniture in the list of another site");
      fuzz::expect(registry->ListHolding(*f) == &list, "a furniture in two site lists");
      fuzz::expect(f->node().isChildOf(registry->node()), "a restored furniture outside its floor");
      ++placed;
    }
  fuzz::expect(placed == registry->createdFurnitureCount, "the floor's count is not what stands on it");
  fuzz::expect(placed <= game::FurnitureGlobal::maxFurnitureCountEachScene,
               "more furniture than the floor holds");

  registry->SaveAllFurnitureData(game::SceneNameType::Floor1);
  const std::string saved = rt.prefs().getString(game::SaveReadInfo::kPrefsKey, "");
  try {
    game::MyDataInfo back = game::MyDataInfo::fromJsonText(saved);
    if (!registry->keepSavedLayout)
      fuzz::expect(int(back.furnitureDatas[game::SceneNameType::Floor1].size()) == placed,
                   "the saved layout is not what stands");
  } catch (const std::exception& e) {
    fuzz::fault(std::string("the layout saved after a rebuild cannot be read back (") + e.what() +
                "): " + saved);
  }
  return 0;
}
