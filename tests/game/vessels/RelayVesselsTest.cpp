#include <gtest/gtest.h>

#include "game/vessels/VesselFixture.h"
#include "vessels/EndToTargetVessel.h"
#include "vessels/OnGroundFurniture_GroundVessel.h"

// Containers that hand what they get on to another one: the relay area and the floor in front of a
// piece of furniture.

namespace {

using game::_MyTitleEnum;

class RelayVesselsTest : public gametest::VesselFixture {
 protected:
  game::Vessel& shelf = addVessel("Shelf", {0, 2, 0}, _MyTitleEnum::shelf, {4, 0.5f}, {{-2, 2}, {2, 2}});
  game::Toys& toy = addItem("Toy", {1, 0, 0});
};

TEST_F(RelayVesselsTest, ARelayAreaPutsTheItemOnItsTargetAtThePlaceItHadHere) {
  auto& flap = addVessel<game::EndToTargetVessel>("Flap", {0, 0, 0}, _MyTitleEnum::rock, {4, 1},
                                                  {{-1, -0.2f}, {1, -0.2f}});
  flap.targetVessel = &shelf;
  int flapRemoved = 0;
  flap.onChildRemoved.add([&](game::Goods*) { ++flapRemoved; });
  step();
  // Beyond the flap's outline: its place there is x 1 - 0.25 (the toy's half width at rest).
  dropAt(toy, {1.9f, 0, 0});
  EXPECT_EQ(toy.parentVessel.get(), &shelf);
  EXPECT_EQ(toy.node().parent(), &shelf.node());
  EXPECT_EQ(flap.itemCount, 0);
  EXPECT_EQ(flapRemoved, 1);
  EXPECT_EQ(shelf.itemCount, 1);
  stepSeconds(1);
  EXPECT_NEAR(toy.node().position().x, 0.75f, 0.02);
  EXPECT_NEAR(toy.node().position().y, 2, 0.02);
}

TEST_F(RelayVesselsTest, RelaysPointingAtEachOtherKeepTheItemInsteadOfPassingItRound) {
  auto& a = addVessel<game::EndToTargetVessel>("A", {0, 0, 0}, _MyTitleEnum::rock, {4, 1}, {{-1, 0}, {1, 0}});
  auto& b =
      addVessel<game::EndToTargetVessel>("B", {0, -3, 0}, _MyTitleEnum::rock, {4, 1}, {{-1, -3}, {1, -3}});
  a.targetVessel = &b;
  b.targetVessel = &a;
  step();
  a.InVessel(toy, {0.5f, 0, 0});
  ASSERT_TRUE(toy.parentVessel.get() == &a || toy.parentVessel.get() == &b);
  EXPECT_EQ(a.itemCount + b.itemCount, 1);
}

class FurnitureFloorTest : public RelayVesselsTest {
 protected:
  // A room floor (its top at -2.6) and, under it, the area in front of a cupboard: y -3.5 ... -2.9.
  game::Vessel& floor = addVessel("Floor", {0, 0, 0}, _MyTitleEnum::ground, {10, 2.2f},
                                  {{-5, -4.8f}, {5, -4.8f}, {5, -2.6f}, {-5, -2.6f}});
  game::OnGroundFurniture_GroundVessel& front = addFront();

  game::OnGroundFurniture_GroundVessel& addFront() {
    eng::Node& cupboard = floor.node().addChild("Cupboard");
    cupboard.setPosition({1, -3.2f, 0});
    auto& v = addVessel<game::OnGroundFurniture_GroundVessel>(
        "Front", {1, -3.2f, 0}, _MyTitleEnum::groundVessel, {2, 0.6f}, {}, &cupboard);
    return v;
  }
};

TEST_F(FurnitureFloorTest, SetsItsDepthFromItsHeightAndHandsItemsToTheRoomFloorInFrontOfIt) {
  step();
  EXPECT_NEAR(front.node().localPosition().z, 0.3f, 1e-5);  // half its height
  int frontAdded = 0;
  front.onChildAdded.add([&](game::Goods*) { ++frontAdded; });
  front.InVessel(toy, {1.2f, -3.0f, 0});
  EXPECT_EQ(frontAdded, 0);
  EXPECT_EQ(front.itemCount, 0);
  EXPECT_EQ(toy.parentVessel.get(), &floor);
  EXPECT_EQ(floor.itemCount, 1);
  stepSeconds(1.5);
  EXPECT_NEAR(toy.node().position().x, 1.2f, 0.02);
  EXPECT_NEAR(toy.node().position().y, -3.6f, 0.02);  // 0.1 below the area's bottom
}

TEST_F(FurnitureFloorTest, ItsEndPositionIsTheRoomFloorsInItsOwnFrame) {
  step();
  const glm::vec3 end = front.InVesselEndPos(toy, {1.2f, -4.0f, 0});
  EXPECT_NEAR(end.x, 0.2f, 1e-4);   // x 1.2 in the floor, seen from the area at x 1
  EXPECT_NEAR(end.y, -0.8f, 1e-4);  // dropped inside the floor it stays at -4.0
  EXPECT_EQ(toy.parentVessel.get(), nullptr);
}

TEST_F(FurnitureFloorTest, WithoutARoomFloorAboveItTakesNothing) {
  eng::Node& loose = main().addRoot("Loose");
  auto& alone = addVessel<game::OnGroundFurniture_GroundVessel>(
      "Alone", {20, 0, 0}, _MyTitleEnum::groundVessel, {2, 1}, {}, &loose);
  step();
  alone.InVessel(toy, {20, 0, 0});
  EXPECT_EQ(toy.parentVessel.get(), nullptr);
  EXPECT_EQ(alone.InVesselEndPos(toy, {20, 0, 0}), glm::vec3(0));
}

}  // namespace
