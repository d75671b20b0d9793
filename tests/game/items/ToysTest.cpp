/*
 * Checks what a plain item accepts, how it looks while held, and how it gets home. Items come from
 * the shared fixture, and a step must pass before a toy's start values can be read or it can be
 * picked up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/vessels/VesselFixture.h"
#include "items/Toys.h"

namespace {

using game::_MyTitleEnum;

class ToysTest : public gametest::VesselFixture {};

TEST_F(ToysTest, AToyAcceptsTheBinBehindTheFloorsOnceStarted) {
  auto& toy = addItem("Toy", {0, 0, 0});
  step();
  // The vectors are compared in order, so the bin must stand third, right after the two floor
  // kinds.
  EXPECT_EQ(toy.hitTitles,
            (std::vector<_MyTitleEnum>{_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::trash,
                                       _MyTitleEnum::rock, _MyTitleEnum::chair, _MyTitleEnum::shelf}));
  EXPECT_TRUE(toy.canHitCharacter);
  EXPECT_TRUE(toy.canRebuild);
  EXPECT_TRUE(toy.canInTrash);
  EXPECT_EQ(toy.hitCharaTitles,
            (std::vector<_MyTitleEnum>{_MyTitleEnum::characters_hand, _MyTitleEnum::characters_Tou}));
  EXPECT_EQ(toy.offset, glm::vec3(0, 0.2f, 0));
}

TEST_F(ToysTest, AHeldToyTiltsGrowsAndComesForwardThenStraightensOnRelease) {
  addGroundLine(-1);
  auto& toy = addItem("Toy", {0, 2, 0});
  toy.DragRotateZ = 20;
  step();
  pickUp(toy);
  // The tilt, the growth to 1.2 and the rise in order are read once a quarter of a second has let
  // the pick-up movement finish.
  stepSeconds(0.25);
  EXPECT_NEAR(toy.node().euler().z, 20, 1e-3);
  EXPECT_NEAR(toy.node().localScale().x, 1.2f, 1e-5);
  EXPECT_EQ(toy.ThisSortingOrder(), 500);
  EXPECT_EQ(toy.node().position().z, float(global().ondragZPos));
  EXPECT_TRUE(toy.canMove);
  release(toy);
  EXPECT_FALSE(toy.canMove);
  EXPECT_EQ(toy.ThisSortingOrder(), 0);
  stepSeconds(1);
  // Shifting by 180 before fmod makes an angle just under 360 count as nearly 0: 359.9995 gives
  // -0.0005.
  EXPECT_NEAR(std::fmod(toy.node().euler().z + 180, 360.f) - 180, 0, 1e-3);
  EXPECT_NEAR(toy.node().localScale().x, 1, 1e-5);
  EXPECT_NEAR(toy.node().position().y, -1, 1e-5);  // fell onto the floor line
}

TEST_F(ToysTest, ARespawnedToyReturnsToTheShelfItStartedOn) {
  auto& shelf = addVessel("Shelf", {0, 0, 0}, _MyTitleEnum::shelf, {4, 1}, {{0, 0}});
  auto& toy = addItem("Toy", {0.5f, 0, 0}, {0.5f, 0.5f}, &shelf.node());
  step();
  pickUp(toy);
  toy.node().setPosition({6, 3, 0});
  release(toy);
  // The toy was let go at x 6, well off the shelf, so its parent and place must come from where it
  // started.
  toy.OnInTrash();
  EXPECT_EQ(toy.parentVessel.get(), &shelf);
  EXPECT_EQ(toy.node().parent(), &shelf.node());
  stepSeconds(2);
  EXPECT_NEAR(toy.node().localPosition().y, 0, 1e-5);
  EXPECT_TRUE(toy.thisColl()->enabled());
  EXPECT_TRUE(shelf.thisColl()->enabled());
}

}  // namespace
