#include <gtest/gtest.h>

#include "characters/HuaTi.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenManager.h"
#include "game/vessels/VesselFixture.h"

namespace {

using game::_MyTitleEnum;

// A slide: its seat (a container with a HuaTi) sits at the top, at (0, 2), and glides down to (3, -1)
// with the tween "huati1"; a floor lies below.
class HuaTiTest : public gametest::VesselFixture {
 protected:
  game::Vessel& floor = addVessel("Floor", {0, 0, 0}, _MyTitleEnum::ground, {20, 2.2f},
                                  {{-10, -4.8f}, {10, -4.8f}, {10, -2.6f}, {-10, -2.6f}});
  eng::Node& ground = addGroundLine(-2.65f);
  game::Vessel& seat = addVessel("Seat", {0, 2, 0}, _MyTitleEnum::ground, {1, 1}, {{0, 2}});
  game::HuaTi& slide = seat.node().addComponent<game::HuaTi>();
  game::Toys& rider = addItem("Rider", {0, 2.5f, 0});

  HuaTiTest() {
    slide.fromRotateZ = 20;
    slide.toRotateZ = 45;
    slide.HuaTiTime = 1;
    seat.putInEase = eng::Ease::Unset;
    seat.maxCount = 1;
    seat.onChildAdded.add([this](game::Goods* g) { slide.PlayHuati(g); });
    rt().tweens()
        .localMoveTo(seat.node(), {3, -1, 0}, 1)
        .setId(game::HuaTi::kTweenId)
        .setAutoKill(false)
        .pause();
    step();
  }
  float rotZ() const { return rider.node().localEuler().z; }
};

TEST_F(HuaTiTest, CarriesTheRiderDownTippedThenDropsItOntoTheFloorAndIsReadyAgain) {
  seat.InVessel(rider, {0, 2.5f, 0});
  EXPECT_TRUE(slide.IsSliding());
  EXPECT_FALSE(rider.thisColl()->enabled());
  EXPECT_FALSE(seat.thisColl()->enabled());
  stepSeconds(0.2);
  EXPECT_NEAR(rotZ(), 20, 1);
  stepSeconds(0.5);
  EXPECT_GT(rotZ(), 22);
  EXPECT_GT(rider.node().position().x, 1);  // riding the seat down
  EXPECT_EQ(rider.node().parent(), &seat.node());
  stepSeconds(0.35);
  EXPECT_FALSE(slide.IsSliding());
  EXPECT_TRUE(rider.thisColl()->enabled());
  EXPECT_TRUE(seat.thisColl()->enabled());
  EXPECT_EQ(seat.itemCount, 0);
  EXPECT_EQ(rider.parentVessel.get(), &floor);     // got off at the bottom onto the floor
  EXPECT_NEAR(seat.node().position().x, 0, 1e-4);  // the seat is back at the top
  stepSeconds(1.5);
  EXPECT_NEAR(rider.node().position().x, 3, 0.05);
  EXPECT_NEAR(rider.node().position().y, -2.6f, 0.05);
  EXPECT_NEAR(rotZ(), 0, 0.5);
}

TEST_F(HuaTiTest, ARiderTakenAwayMidRideStaysWhereItWentAndCanBePickedAgain) {
  seat.InVessel(rider, {0, 2.5f, 0});
  stepSeconds(0.5);
  eng::Node& panel = main().addRoot("Panel");
  rider.node().setParent(&panel, true);  // as the panel takes characters at a floor switch
  stepSeconds(0.6);
  EXPECT_EQ(rider.node().parent(), &panel);
  EXPECT_TRUE(rider.thisColl()->enabled());
  EXPECT_FALSE(slide.IsSliding());
}

TEST_F(HuaTiTest, AFloorSwitchedAwayMidRideEndsTheRide) {
  seat.InVessel(rider, {0, 2.5f, 0});
  stepSeconds(0.5);
  seat.node().setActive(false);
  EXPECT_FALSE(slide.IsSliding());
  EXPECT_TRUE(rider.thisColl()->enabled());
}

}  // namespace
