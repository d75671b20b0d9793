/*
 * Checks what happens when items enter and leave containers, above all full ones: which item has
 * to go, where it ends up and in what order the events fire. Item and container handlers can write
 * to one shared log, so a single comparison covers the order across both. Ownership is read right
 * after the call, while positions are read after stepping, since the move takes time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/vessels/VesselFixture.h"

namespace {

using game::_MyTitleEnum;
using game::Goods;
using game::Vessel;

class VesselEntryTest : public gametest::VesselFixture {
 protected:
  std::vector<std::string> log;

  void watch(Goods& g) {
    // The name is copied into each handler, because this local is gone by the time the events
    // fire.
    std::string name = g.node().name();
    g.onInVessel.add([this, name](Vessel*) { log.push_back(name + " in"); });
    g.onOutVessel.add([this, name](Vessel*) { log.push_back(name + " out"); });
  }
  void watch(Vessel& v) {
    v.onChildAdded.add([this](Goods* g) { log.push_back("added " + g->node().name()); });
    v.onChildRemoved.add([this](Goods* g) { log.push_back("removed " + g->node().name()); });
    // The node passed here belongs to the item that found no place: the oldest one when it is
    // pushed out, or the entering one when there is room for none.
    v.onVesselFull.add([this](eng::Node* n) { log.push_back("full " + n->name()); });
  }
};

TEST_F(VesselEntryTest, AFullContainerPushesOutItsOldestItemBeforeTakingTheNewOne) {
  auto& box = addVessel("Box", {0, 0, 0}, _MyTitleEnum::rock, {4, 4}, {{0, 0}});
  box.maxCount = 2;
  box.howDoWenSetFull = game::SetFull::noMove;
  auto& a = addItem("A", {0, 1, 0});
  auto& b = addItem("B", {0, 1, 0});
  auto& c = addItem("C", {0, 1, 0});
  for (Goods* g : {&a, &b, &c}) watch(*g);
  box.InVessel(a);
  box.InVessel(b);
  watch(box);
  // Drops the entries left by A and B going in, so the log holds only what the third item causes.
  log.clear();
  box.InVessel(c);
  // With room for 2, A entered first and so must leave. Each item's own event precedes the
  // container's, and the full event comes last, after C is already in.
  EXPECT_EQ(log, (std::vector<std::string>{"A out", "removed A", "C in", "added C", "full A"}));
  EXPECT_EQ(box.itemCount, 2);
  EXPECT_EQ(a.parentVessel.get(), nullptr);
  EXPECT_NE(a.node().parent(), &box.node());
  EXPECT_EQ(c.parentVessel.get(), &box);
  EXPECT_EQ(c.node().parent(), &box.node());
}

TEST_F(VesselEntryTest, AnItemPushedOnToAnotherBoxNeverGoesBackIntoTheFullOne) {
  addGroundLine(-3);
  auto& floor = addVessel("Floor", {0, -1, 0}, _MyTitleEnum::rock, {8, 1});
  auto& shelf = addVessel("Shelf", {0, 2, 0}, _MyTitleEnum::shelf, {4, 1}, {{0, 2}});
  shelf.maxCount = 1;
  auto& first = addItem("First", {0, 2.2f, 0});
  auto& second = addItem("Second", {0, 2.2f, 0});
  // Both items accept the shelf's title as well as the floor's, so the title alone does not keep
  // the pushed-out item from landing on the shelf again.
  for (Goods* g : {&first, &second}) g->hitTitles = {_MyTitleEnum::rock, _MyTitleEnum::shelf};
  shelf.InVessel(first);
  shelf.InVessel(second);
  EXPECT_EQ(first.parentVessel.get(), &floor);  // the shelf was in its drop chain, so it looked below
  EXPECT_EQ(second.parentVessel.get(), &shelf);
  EXPECT_EQ(shelf.itemCount, 1);
  EXPECT_EQ(floor.itemCount, 1);
  stepSeconds(1);
  EXPECT_NEAR(first.node().position().y, -1, 1e-5);
}

TEST_F(VesselEntryTest, AContainerWithRoomForNoneSendsTheEnteringItemOnByItsPolicy) {
  auto& door = addVessel("Door", {0, 0, 0}, _MyTitleEnum::door, {2, 4}, {{0, 0}});
  // There is never an older item to push out, so the full policy applies to the entering one and
  // the count stays 0.
  door.maxCount = 0;
  door.howDoWenSetFull = game::SetFull::useEndPos;
  // The door stands at the origin, so this test cannot tell a world position from one relative to
  // the door.
  door.endPos = {3, 2, 0};
  auto& item = addItem("Item", {0, 1, 0});
  watch(door);
  door.InVessel(item);
  EXPECT_EQ(item.parentVessel.get(), nullptr);
  EXPECT_EQ(door.itemCount, 0);
  EXPECT_EQ(log.back(), "full Item");
  stepSeconds(0.3);
  EXPECT_NEAR(item.node().position().x, 3, 1e-5);
  EXPECT_NEAR(item.node().position().y, 2, 1e-5);
}

TEST_F(VesselEntryTest, PickingUpLeavesTheContainerBeforeTheItemsOwnPickUp) {
  auto& shelf = addVessel("Shelf", {0, 0, 0}, _MyTitleEnum::shelf, {4, 4}, {{0, 0}});
  auto& toy = addItem("Toy", {0, 0.5f, 0}, {0.5f, 0.5f}, &shelf.node());
  // InVessel is never called here: the toy is a child of the shelf, and the first step makes it
  // the shelf's item.
  step();  // the toy starts inside the shelf
  ASSERT_EQ(toy.parentVessel.get(), &shelf);
  std::vector<bool> heldWhen;
  // Each handler records canMove at the moment it runs. Checking only after pickUp would show true
  // and say nothing about the order.
  toy.onOutVessel.add([&](Vessel*) { heldWhen.push_back(toy.canMove); });
  shelf.onChildRemoved.add([&](Goods*) { heldWhen.push_back(toy.canMove); });
  pickUp(toy);
  EXPECT_EQ(heldWhen, (std::vector<bool>{false, false}));  // both before the toy's own MouseDown
  EXPECT_TRUE(toy.canMove);
  EXPECT_NE(toy.node().parent(), &shelf.node());
  EXPECT_TRUE(toy.wasInVessels.empty());
}

}  // namespace
