#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "furniture/FloatFurniture.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureDel.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "furniture/Furniture_OnGround.h"
#include "furniture/Furniture_Sites.h"
#include "game/foundation/GameFixture.h"
#include "scenes/MyGlobal.h"
#include "vessels/Vessel.h"

namespace gametest {

// A floor of one room, built in code: the floor area from x 0 to 20 between y -4.8 (front) and -2.6
// (back), a back wall from y -0.6 to 4.6 over the same width, "DropPoint" at y -1.6, the ceiling at 5.4,
// and a delete tool at (2, 0). Furniture added before the first step is the floor's own.
class FurnitureFixture : public GameFixture {
 protected:
  FurnitureFixture() { buildFloor(); }

  eng::Node* floor = nullptr;
  game::Vessel* ground = nullptr;
  game::Vessel* wall = nullptr;
  game::FurnitureDel* del = nullptr;

  void buildFloor() {
    floor = &main().addRoot("Floor1");
    floor->addChild("Left").setPosition({0, 0, 0});
    eng::Node& right = floor->addChild("Right");
    right.setPosition({40, -4.8f, 0});
    floor->addChild("DropPoint").setPosition({0, -1.6f, 0});
    floor->addChild("Ceiling").setPosition({0, 5.4f, 0});
    eng::Node& room = floor->addChild("Rooms").addChild("Room");
    ground =
        &area(room, "Ground", game::_MyTitleEnum::ground, {{0, -4.8f}, {20, -4.8f}, {20, -2.6f}, {0, -2.6f}});
    wall = &area(room, "Wall", game::_MyTitleEnum::frontWall, {{0, -0.6f}, {20, -0.6f}, {20, 4.6f}});
    eng::Node& tool = main().addRoot("DelTool");
    tool.setPosition({2, 0, 0});
    del = &tool.addComponent<game::FurnitureDel>();
    game::MyGlobal& g = game::MyGlobal::Instance(rt());
    g.sceneObj = {floor};
    g.ActiveScene_Enum = game::SceneNameType::Floor1;
    g.leftRange = floor->find("Left");
    g.rightDownRange = &right;
  }
  // The registry goes on once the floor exists; it starts with the first step.
  game::FurnitureSceneGlobal& registry() {
    if (auto* r = floor->getComponent<game::FurnitureSceneGlobal>()) return *r;
    auto& r = floor->addComponent<game::FurnitureSceneGlobal>();
    r.frontWall_Coll2Ds = {wall->node().getComponent<eng::Collider2D>()};
    return r;
  }
  game::FurnitureGlobal& global() { return game::FurnitureGlobal::Instance(rt()); }
  game::FloatFurniture& tray() { return game::FloatFurniture::Instance(rt()); }

  // A furniture of kind T at `pos` whose footprint (child "GroundColl") is `foot` big, centred `offset`
  // from the node.
  template <class T = game::Furniture_OnGround>
  T& addFurniture(const std::string& name, glm::vec3 pos, glm::vec2 foot, glm::vec2 offset = {0, 0},
                  eng::Node* parent = nullptr) {
    registry();
    eng::Node& n = (parent ? parent : floor)->addChild(name);
    n.setPosition(pos);
    n.addComponent<eng::SortingGroup>().sortingOrder = -20;
    n.addComponent<eng::BoxCollider>().size = {foot.x, foot.y + 1, 1.1f};
    eng::Node& coll = n.addChild("GroundColl");
    auto& box = coll.addComponent<eng::BoxCollider2D>();
    box.size = foot;
    box.offset = offset;
    if constexpr (std::is_same_v<T, game::Furniture_Ceiling>) {
      n.addChild("UpPoint").setLocalPosition({0, 1, 0});
      n.addChild("DownPoint").setLocalPosition({0, -1, 0});
    }
    eng::Node& outline = n.addChild("border");
    outline.addComponent<eng::SpriteRenderer>();
    return n.addComponent<T>();
  }

  // What a finger does: down where the furniture is, carried so that the footprint's centre ends on
  // `to`, and let go.
  void pickUp(game::Furniture& f, glm::vec3 at) {
    f.FingerID = 0;
    f.touchOn = true;
    f.startTouchPos_W = at;
    f.touchPos_W = at;
    f.MyOnTouchDown();
  }
  void release(game::Furniture& f) {
    f.FingerID = -1;
    f.touchOn = false;
    f.MyOnTouchUp();
  }
  void carry(game::Furniture& f, glm::vec2 footTo) {
    pickUp(f, f.node().position());
    const glm::vec3 c = f.FootprintBounds().center;
    f.node().setPosition(f.node().position() + glm::vec3(footTo - glm::vec2(c), 0));
    release(f);
  }
  bool listed(game::FurnitureSiteType site, const game::Furniture& f) {
    for (auto& r : registry().SiteList(site))
      if (r.get() == &f) return true;
    return false;
  }

 private:
  game::Vessel& area(eng::Node& room, const std::string& name, game::_MyTitleEnum title,
                     std::initializer_list<glm::vec2> corners) {
    eng::Node& n = room.addChild(name);
    eng::Bounds box;
    bool first = true;
    int i = 0;
    for (glm::vec2 c : corners) {
      n.addChild("P" + std::to_string(i++)).setPosition({c.x, c.y, 0});
      if (first) box = {glm::vec3(c, 0), glm::vec3(0)};
      box.encapsulate(glm::vec3(c, 0));
      first = false;
    }
    auto& coll = n.addComponent<eng::BoxCollider2D>();
    coll.size = glm::vec2(box.size());
    coll.offset = glm::vec2(box.center);
    auto& v = n.addComponent<game::Vessel>();
    v.Mytitle = title;
    v.pointCount = int(corners.size());
    return v;
  }
};

}  // namespace gametest
