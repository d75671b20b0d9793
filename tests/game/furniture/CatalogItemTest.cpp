/*
 * Plays a finger's press, drag and release on catalog items and checks where they end up: deleted
 * on the delete tool, on a table or on the floor area. The tests set the touch fields by hand and
 * call the touch handlers directly, so nothing passes through the input system. Two tests use a
 * toy; two more run the same checks over a list of kinds, whose rows pair a function that builds
 * the item with the expected effect on what lies on it. Items are added first, then registry() and
 * a few steps, and only then is anything picked up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "furniture/ItemKinds_F.h"
#include "furniture/Toys_F.h"
#include "game/furniture/FurnitureFixture.h"

namespace {

using game::_MyTitleEnum;

// Catalog toys on the one-room floor of the furniture fixture: its floor area is the "ground"
// container from x 0 to 20; the delete tool is at (2, 0).
class CatalogItemTest : public gametest::FurnitureFixture {
 protected:
  game::Toys_F& addToy(const std::string& name, glm::vec3 pos, eng::Node* parent = nullptr) {
    return add<game::Toys_F>(name, pos, parent);
  }
  template <class T>
  T& add(const std::string& name, glm::vec3 pos, eng::Node* parent = nullptr) {
    // pos is a world position even under a parent: the bun at (0, 0.3) is far from the car at (8,
    // -3.5) and belongs to it only as a child node.
    eng::Node& n = (parent ? parent : floor)->addChild(name);
    n.setPosition(pos);
    n.addComponent<eng::SpriteRenderer>();
    n.addComponent<eng::BoxCollider>().size = {0.5f, 0.5f, 1};
    auto& item = n.addComponent<T>();
    item.hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock};
    return item;
  }
  game::Vessel& addTable() {
    eng::Node& table = floor->addChild("Table");
    table.setPosition({10, -2.2f, 0});
    table.addComponent<eng::BoxCollider2D>().size = {2, 0.4f};
    // The two points span the top from x 9 to 11, as wide as the collider, and pointCount has to
    // match their number.
    table.addChild("P0").setPosition({9, -2.1f, 0});
    table.addChild("P1").setPosition({11, -2.1f, 0});
    auto& top = table.addComponent<game::Vessel>();
    top.Mytitle = _MyTitleEnum::rock;
    top.pointCount = 2;
    return top;
  }
  void pickUp(game::Goods& g) {
    g.FingerID = 0;
    g.touchOn = true;
    g.touchPos_W = g.startTouchPos_W = g.node().position();
    g.MyOnTouchDown();
  }
  // touchPos_W stays where the last drag left it. Tests of landing places move the node itself and
  // skip DragMove.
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
  // 0.2 off the tool on both axes, about 0.28 away.
  toy.touchPos_W = {2.2f, 0.2f, 0};
  toy.DragMove();
  EXPECT_FALSE(toy.isReadyDel);
  release(toy);
  // As long as the wait after the real deletion below, so a shrink started by mistake would be
  // over by now.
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
  // Release only starts the deletion; the toy lives until the shrink has run.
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
  // x 15 is past the table's right end at 11 but within the floor's 0 to 20; y 1 is well above the
  // floor's back edge at -2.6.
  toy.node().setPosition({15, 1, 0});
  release(toy);
  EXPECT_EQ(toy.parentVessel.get(), ground);
}

// Every catalog kind of item: what is made of it, and whether its deletion also deletes (raises onDel
// of) the catalog items lying on it.
struct CatalogKindCase {
  const char* kind;
  std::function<game::Goods&(CatalogItemTest&, const std::string&, glm::vec3, eng::Node*)> add;
  bool deletesWhatLiesOnIt;
};

class CatalogKindsTest : public CatalogItemTest {
 protected:
  template <class T>
  static CatalogKindCase Case(const char* kind, bool below) {
    return {
        kind,
        [](CatalogItemTest& f, const std::string& name, glm::vec3 pos, eng::Node* parent) -> game::Goods& {
          // The cast holds because the rows are called only with a CatalogKindsTest. It is needed
          // too: add is protected, and C++ lets this class reach it only through its own type.
          return static_cast<CatalogKindsTest&>(f).add<T>(name, pos, parent);
        },
        below};
  }
  static std::vector<CatalogKindCase> Cases() {
    return {Case<game::Food_F>("Food_F", false),
            Case<game::Cup_F>("Cup_F", false),
            Case<game::TouShi_F>("TouShi_F", true),
            Case<game::HuaZhuang_F>("HuaZhuang_F", true),
            Case<game::CharaWing_F>("CharaWing_F", true),
            Case<game::UndressedClothes_F>("UndressedClothes_F", true)};
  }
  // A kind that is no CatalogItem throws std::bad_cast here, which fails the test.
  static game::CatalogItem& Catalog(game::Goods& g) { return dynamic_cast<game::CatalogItem&>(g); }
};

TEST_F(CatalogKindsTest, EachKindIsDeletedOnTheToolOnlyWhileTheCatalogIsOpenAndNeverComesBackFromTheBin) {
  for (const CatalogKindCase& c : Cases()) {
    SCOPED_TRACE(c.kind);
    game::Goods& item = c.add(*this, std::string(c.kind), {8, -3.5f, 0}, nullptr);
    auto& onIt = addToy(std::string(c.kind) + "Bun", {0, 0.3f, 0}, &item.node());
    int raisedSelf = 0, raisedBelow = 0;
    Catalog(item).onDel.add([&] { ++raisedSelf; });
    onIt.onDel.add([&] { ++raisedBelow; });
    registry();
    step(3);
    // Reset comes first, so the check sees the flag an item has after a reset and not just its
    // starting value.
    item.Reset();
    EXPECT_FALSE(item.canRebuild);

    // From the second kind on, the pass before has left the catalog open.
    if (global().isEditingFurniture) global().CloseFurnitureMode();
    step();
    pickUp(item);
    item.touchPos_W = {2.2f, 0.2f, 0};
    item.DragMove();
    EXPECT_FALSE(Catalog(item).isReadyDel);
    release(item);
    stepSeconds(0.6);
    EXPECT_FALSE(item.isDestroyed());

    global().OpenFurnitureMode();
    pickUp(item);
    item.touchPos_W = {2.2f, 0.2f, 0};
    item.DragMove();
    EXPECT_TRUE(Catalog(item).isReadyDel);
    eng::Ref<game::Goods> kept(&item);  // the item itself is gone once deleted
    release(item);
    stepSeconds(0.6);
    EXPECT_FALSE(kept.live());
    EXPECT_EQ(raisedSelf, 1);
    EXPECT_EQ(raisedBelow, c.deletesWhatLiesOnIt ? 1 : 0);
    EXPECT_FALSE(del->IsShown());
  }
}

TEST_F(CatalogKindsTest, EachKindLetGoOverATableGoesOnItAndOverBareFloorOntoTheFloorAreaNotTheGroundLine) {
  game::Vessel& top = addTable();
  std::vector<game::Goods*> items;
  for (const CatalogKindCase& c : Cases()) items.push_back(&c.add(*this, c.kind, {3, -3.5f, 0}, nullptr));
  registry();
  step(3);
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(Cases()[i].kind);
    game::Goods& item = *items[i];
    pickUp(item);
    item.node().setPosition({10, -1.5f, 0});
    release(item);
    EXPECT_EQ(item.parentVessel.get(), &top);

    // Moving the item on to the floor area leaves the table empty for the next kind.
    pickUp(item);
    item.node().setPosition({15, 1, 0});
    release(item);
    EXPECT_EQ(item.parentVessel.get(), ground);
  }
}

}  // namespace
