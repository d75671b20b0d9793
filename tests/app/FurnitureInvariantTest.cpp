/*
 * Takes one sofa through placed, held and floating, where the check must stay quiet, then edits
 * the site lists and the tray by hand so that the sofa is in two places and afterwards in none.
 */
#include <gtest/gtest.h>

#include "app/FurnitureInvariant.h"
#include "game/furniture/FurnitureFixture.h"

namespace {

class FurnitureInvariantTest : public gametest::FurnitureFixture {};

TEST_F(FurnitureInvariantTest, AFurnitureIsPlacedFloatingOrHeldAndNeverTwoOfThemOrNone) {
  auto& sofa = addFurniture("Sofa", {6, -3, 0}, {3, 0.4f});
  step(3);
  global().OpenFurnitureMode();
  EXPECT_FALSE(app::FurniturePlaces(rt()));  // placed
  pickUp(sofa, sofa.node().position());
  EXPECT_FALSE(app::FurniturePlaces(rt()));  // held
  sofa.node().setPosition({6, 2, 0});
  release(sofa);
  ASSERT_TRUE(tray().Holds(sofa));
  EXPECT_FALSE(app::FurniturePlaces(rt()));  // floating

  // The sofa is still on the tray, so this entry makes two places at once.
  registry().SiteList(game::FurnitureSiteType::OnGround).push_back(&sofa);
  auto both = app::FurniturePlaces(rt());
  ASSERT_TRUE(both);
  EXPECT_EQ(both->invariant, "furniture-in-one-place");
  EXPECT_EQ(both->detail, "in 1 site lists, on the tray");

  // Both removals are needed: either one alone would leave the sofa in exactly one place.
  registry().RemoveFromSites(sofa);
  tray().RemoveFloatFurniture(sofa);
  auto nowhere = app::FurniturePlaces(rt());
  ASSERT_TRUE(nowhere);
  EXPECT_EQ(nowhere->detail, "in 0 site lists");
}

}  // namespace
