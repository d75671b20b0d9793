#include <gtest/gtest.h>

#include "game/vessels/VesselFixture.h"
#include "vessels/ConveyorVessel.h"

namespace {

using game::_MyTitleEnum;
using game::ConveyorVessel;
using Direction = ConveyorVessel::Direction;

class ConveyorVesselTest : public gametest::VesselFixture {
 protected:
  // A belt with points at x 0, 2 and 4 (height 0), speed 1.
  ConveyorVessel& belt =
      addVessel<ConveyorVessel>("Belt", {0, 0, 0}, _MyTitleEnum::rock, {6, 1}, {{0, 0}, {2, 0}, {4, 0}});
  game::Toys& toy = addItem("Toy", {1, 0.5f, 0});
  std::vector<game::Goods*> finished;

  ConveyorVesselTest() {
    belt.putInEase = eng::Ease::Unset;
    belt.onMoveFinished.add([this](game::Goods* g) { finished.push_back(g); });
    step();
  }
  float x() const { return toy.node().position().x; }
};

// An item dropped at x 1 settles on the path in 0.3 s, then travels at 1 unit a second to the end
// the belt runs to, and reports that it got there.
struct Trip {
  Direction direction;
  float xAfterHalfASecond;  // 0.5 s after settling
  float endX;
  float seconds;  // from settling to the end
};

class ConveyorTrip : public ConveyorVesselTest, public ::testing::WithParamInterface<Trip> {};

TEST_P(ConveyorTrip, SettlesOnThePathThenTravelsToItsEnd) {
  const Trip trip = GetParam();
  belt.direction = trip.direction;
  belt.InVessel(toy, {1, 0.5f, 0});
  EXPECT_EQ(toy.parentVessel.get(), &belt);
  stepSeconds(0.3);
  EXPECT_NEAR(x(), 1, 0.02);
  EXPECT_NEAR(toy.node().position().y, 0, 0.02);  // on the path
  stepSeconds(0.5);
  EXPECT_NEAR(x(), trip.xAfterHalfASecond, 0.05);
  stepSeconds(trip.seconds - 0.6);
  EXPECT_TRUE(finished.empty());
  stepSeconds(0.2);
  EXPECT_NEAR(x(), trip.endX, 1e-3);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0], &toy);
}

INSTANTIATE_TEST_SUITE_P(BothWays, ConveyorTrip,
                         ::testing::Values(Trip{Direction::right, 1.5f, 4, 3},
                                           Trip{Direction::left, 0.5f, 0, 1}));

TEST_F(ConveyorVesselTest, AnItemPickedUpOnTheWayStopsTravelling) {
  belt.InVessel(toy, {1, 0.5f, 0});
  stepSeconds(0.8);
  pickUp(toy);
  const float held = x();
  stepSeconds(4);
  EXPECT_NEAR(x(), held, 1e-4);
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(toy.parentVessel.get(), nullptr);
}

TEST_F(ConveyorVesselTest, ABeltWithOnePointOnlyKeepsTheItemWhereItIs) {
  auto& stub = addVessel<ConveyorVessel>("Stub", {10, 0, 0}, _MyTitleEnum::rock, {2, 1}, {{10, 0}});
  toy.node().setPosition({10.5f, 0.5f, 0});
  stub.InVessel(toy, {10.5f, 0.5f, 0});
  stepSeconds(2);
  EXPECT_EQ(toy.parentVessel.get(), &stub);
  EXPECT_NEAR(x(), 10.5f, 1e-4);
  EXPECT_TRUE(finished.empty());
}

}  // namespace
