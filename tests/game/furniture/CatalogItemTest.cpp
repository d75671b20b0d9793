#include <gtest/gtest.h>

#include "furniture/Toys_F.h"
#include "game/furniture/FurnitureFixture.h"

namespace {

using game::_MyTitleEnum;

// Catalog toys on the one-room floor of the furniture fixture: its floor area is the "ground"
// container from x 0 to 20; the delete tool is at (2, 0).
class CatalogItemTest : public gametest::FurnitureFixture {
 protected:
  game::Toys_F& addToy(const std::string& name, glm::vec3 pos, eng::Node* parent = nullptr) {
    eng::Node& n = (parent ? parent : floor)->addChild(name);
    n.setPosition(pos);
    n.addComponent<eng::SpriteRenderer>();
    n.addComponent<eng::BoxCollider>().size = {0.5f, 0.5f, 1};
    auto& toy = n.addComponent<game::Toys_F>();
    toy.hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock};
    return toy;
  }
  void pickUp(game::Goods& g) {
    g.FingerID = 0;
    g.touchOn = true;
    g.touchPos_W = g.startTouchPos_W = g.node().position();
    g.MyOnTouchDown();
  }
  void release(game::Goods& g) {
    g.FingerID = -1;
    g.touchOn = false;
    g.MyOnTouchUp();
  }
};

TEST_F(CatalogItemTest, OnTheDeleteToolWhileTheCatalogIsOpenItShrinksAwayWithWhatLiesOnItAndNeverOtherwise) {
  auto& toy = addToy("Car", {8, -3.5f, 0});
  auto& onIt = addToy("Bun", {0, 0.3f, 0}, &toy.node());
  int raised = 0;
  toy.onDel.add([&] { ++raised; });
  onIt.onDel.add([&] { ++raised; });
  registry();
  step(3);

  // Catalog closed: carried over the tool and let go, it lands like any item.
  pickUp(toy);
  toy.touchPos_W = {2.2f, 0.2f, 0};
  toy.DragMove();
  EXPECT_FALSE(toy.isReadyDel);
  release(toy);
  stepSeconds(0.6);
  EXPECT_FALSE(toy.isDestroyed());

  global().OpenFurnitureMode();
  pickUp(toy);
  EXPECT_TRUE(del->IsShown());
  toy.touchPos_W = {2.2f, 0.2f, 0};
  toy.DragMove();
  EXPECT_TRUE(toy.isReadyDel);
  eng::Ref<game::Toys_F> kept(&toy);  // the toy itself is gone once deleted
  release(toy);
  EXPECT_TRUE(kept.live());
  stepSeconds(0.6);
  EXPECT_FALSE(kept.live());
  EXPECT_EQ(raised, 2);
  EXPECT_FALSE(del->IsShown());
}

TEST_F(CatalogItemTest, LetGoOverATableItGoesOnTheTableAndOverBareFloorOntoTheFloorArea) {
  eng::Node& table = floor->addChild("Table");
  table.setPosition({10, -2.2f, 0});
  table.addComponent<eng::BoxCollider2D>().size = {2, 0.4f};
  table.addChild("P0").setPosition({9, -2.1f, 0});
  table.addChild("P1").setPosition({11, -2.1f, 0});
  auto& top = table.addComponent<game::Vessel>();
  top.Mytitle = _MyTitleEnum::rock;
  top.pointCount = 2;
  auto& toy = addToy("Cookie", {3, -3.5f, 0});
  registry();
  step(3);

  pickUp(toy);
  toy.node().setPosition({10, -1.5f, 0});
  release(toy);
  EXPECT_EQ(toy.parentVessel.get(), &top);

  pickUp(toy);
  toy.node().setPosition({15, 1, 0});
  release(toy);
  EXPECT_EQ(toy.parentVessel.get(), ground);
}

}  // namespace
