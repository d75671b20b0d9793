/*
 * Seats a doll in a hanging chair by raising the seat's events by hand, and samples the swing's
 * angle at set times, with the catalog opened and closed in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/Character.h"
#include "furniture/FurnitureParts.h"
#include "game/furniture/FurnitureFixture.h"

namespace {

// Maps an angle to -180 up to but not including 180, so 348 and -12 compare alike: 348 + 540 =
// 888, 888 mod 360 = 168, 168 - 180 = -12.
float signedDegrees(float d) { return std::fmod(std::fmod(d, 360.f) + 540.f, 360.f) - 180.f; }

class FurniturePartsTest : public gametest::FurnitureFixture {};

TEST_F(FurniturePartsTest, TheEggChairSwingsWhileADollSitsInItAndStandsStillWhileTheCatalogIsOpen) {
  auto& chair = addFurniture("EggChair", {6, -3, 0}, {1.2f, 0.4f});
  eng::Node& swing = chair.node().addChild("Swing");
  eng::Node& seatNode = swing.addChild("Seat");
  auto& seat = seatNode.addComponent<game::Vessel>();
  auto& anim = swing.addComponent<game::Furniture_ins_07_Anim>();
  anim.furniture = &chair;
  anim.chairVessel = &seat;
  anim.endRotateZ = 12;
  eng::Node& dollNode = seatNode.addChild("tuzi");
  dollNode.addComponent<eng::BoxCollider>();
  auto& doll = dollNode.addComponent<game::Character>();
  step(3);

  seat.itemCount = 1;
  seat.onChildAdded.invoke(&doll);
  stepSeconds(0.72);
  EXPECT_NEAR(signedDegrees(swing.localEuler().z), 12, 0.5);
  // The first 0.72 s goes from rest to +12; the full way across to -12 takes about twice as long.
  stepSeconds(1.42);
  EXPECT_NEAR(signedDegrees(swing.localEuler().z), -12, 0.5);

  global().OpenFurnitureMode();
  stepSeconds(0.5);
  EXPECT_NEAR(signedDegrees(swing.localEuler().z), 0, 0.01);
  global().CloseFurnitureModeNow();  // the doll is still in it: it swings again
  stepSeconds(0.72);
  EXPECT_NEAR(signedDegrees(swing.localEuler().z), 12, 0.5);

  seat.itemCount = 0;
  seat.onChildRemoved.invoke(&doll);
  stepSeconds(0.35);
  EXPECT_NEAR(signedDegrees(swing.localEuler().z), 0, 0.01);
}

}  // namespace
