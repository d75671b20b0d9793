#include <gtest/gtest.h>

#include "audio/AudioSourceItem.h"
#include "engine/core/Runtime.h"
#include "game/furniture/FurnitureFixture.h"

namespace {

using game::FurnitureSiteType;
using game::OutLineMatType;

class FurnitureSitesTest : public gametest::FurnitureFixture {
 protected:
  // Whether a sound channel plays the clip now.
  bool playing(const std::string& clip) {
    bool found = false;
    rt().forEachNode([&](eng::Node& n) {
      if (auto* ch = n.getComponent<game::AudioSourceItem>(); ch && ch->audioname == clip) found = true;
    });
    return found;
  }
  // Editing on, as the catalog opens it (once the floor's arrival is announced).
  void openCatalog() {
    step(2);
    global().OpenFurnitureMode();
    step();
  }
};

TEST_F(FurnitureSitesTest,
       AFloorFurnitureDroppedOnAnotherTakesTheShortestStepThatStaysOnTheFloorAndSlidesThere) {
  auto& sofa = addFurniture("Sofa", {6, -3, 0}, {3, 0.4f});
  auto& chair = addFurniture("Chair", {12, -3.5f, 0}, {1, 0.4f});
  step();
  openCatalog();
  ASSERT_TRUE(listed(FurnitureSiteType::OnGround, sofa));
  EXPECT_EQ(registry().createdFurnitureCount, 2);

  // Over the sofa's right end. Up and down by 0.5 are the shortest steps (right is 0.9, left 3.3); up
  // would leave the floor's back edge, so it steps down, in front of the sofa.
  carry(chair, {7.2f, -3});
  ASSERT_TRUE(listed(FurnitureSiteType::OnGround, chair));
  EXPECT_NEAR(chair.endBounds.center.x, 7.2f, 1e-3);
  EXPECT_NEAR(chair.endBounds.center.y, -3.5f, 1e-3);
  EXPECT_FALSE(playing("putFurniture"));
  stepSeconds(0.22);
  EXPECT_TRUE(playing("putFurniture"));  // as it arrives
  EXPECT_NEAR(chair.FootprintBounds().center.x, 7.2f, 1e-3);
  EXPECT_NEAR(chair.FootprintBounds().center.y, -3.5f, 1e-3);
  EXPECT_EQ(chair.node().parent(), &ground->node());
  EXPECT_EQ(chair.borderMat, OutLineMatType::white);
  // The site lists keep the order of placing.
  auto& list = registry().SiteList(FurnitureSiteType::OnGround);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].get(), &chair);
}

TEST_F(FurnitureSitesTest, AFootprintHangingOverTheFloorsEdgeIsPulledInsideItsWidthAndDepth) {
  auto& table = addFurniture("Table", {30, 0, 0}, {2, 0.4f});
  step();
  openCatalog();
  // Released over the room's right end with half its width beyond it: kept 0.01 inside the side.
  carry(table, {19.5f, -4});
  ASSERT_TRUE(listed(FurnitureSiteType::OnGround, table));
  EXPECT_NEAR(table.endBounds.max().x, 20 - 0.01f, 1e-3);
  EXPECT_NEAR(table.endBounds.center.y, -4, 1e-3);
  // Released high over the back of the room (below "DropPoint"): its top comes down onto the back edge.
  carry(table, {10, -2});
  ASSERT_TRUE(listed(FurnitureSiteType::OnGround, table));
  EXPECT_NEAR(table.endBounds.max().y, -2.6f, 1e-3);
}

TEST_F(FurnitureSitesTest, WhatFitsNowhereFloatsOnTheTrayInRedAndASecondOnePushesTheFirstOut) {
  auto& high = addFurniture("High", {5, 0, 0}, {1, 0.4f});
  auto& other = addFurniture("Other", {9, 0, 0}, {1, 0.4f});
  step();
  openCatalog();
  carry(high, {5, 0});  // above "DropPoint": no ray is cast
  EXPECT_TRUE(tray().Holds(high));
  EXPECT_EQ(high.borderMat, OutLineMatType::red);
  EXPECT_EQ(high.node().parent(), &tray().node());
  EXPECT_FALSE(registry().ListHolding(high));
  const int before = registry().createdFurnitureCount;

  carry(other, {9, 1});
  EXPECT_TRUE(tray().Holds(other));
  EXPECT_FALSE(tray().Holds(high));
  EXPECT_TRUE(high.isDestroyed());
  EXPECT_EQ(registry().createdFurnitureCount, before - 1);

  // Picked up from the tray it leaves it; dropped on the floor it stands there.
  carry(other, {9, -3.5f});
  EXPECT_FALSE(tray().Holds(other));
  EXPECT_TRUE(listed(FurnitureSiteType::OnGround, other));
}

TEST_F(FurnitureSitesTest, RugsGoIntoTheFloorBehindEverythingAndMayOverlap) {
  auto& rug = addFurniture<game::Furniture_InGround>("Rug", {5, -3.7f, 0}, {3, 1});
  auto& mat = addFurniture<game::Furniture_InGround>("Mat", {15, -3.7f, 0}, {3, 1});
  step();
  openCatalog();
  carry(mat, {6, -3.7f});
  ASSERT_TRUE(listed(FurnitureSiteType::InGround, mat));
  EXPECT_TRUE(listed(FurnitureSiteType::InGround, rug));
  EXPECT_NEAR(mat.endBounds.center.x, 6, 1e-3);
  EXPECT_EQ(mat.ThisSortingOrder(), -5);
  EXPECT_EQ(mat.node().siblingIndex(), int(ground->node().childCount()) - 1);
}

TEST_F(FurnitureSitesTest, WallPiecesHangInsideTheWallAreaAndFloatWhenTheyTouchAnother) {
  auto& poster = addFurniture<game::Furniture_FrontWall>("Poster", {5, 2, 0}, {2, 2});
  auto& mirror = addFurniture<game::Furniture_FrontWall>("Mirror", {15, 2, 0}, {2, 2});
  step();
  openCatalog();
  carry(mirror, {19.5f, 4.5f});  // sticks out at the top right: clamped into the area
  ASSERT_TRUE(listed(FurnitureSiteType::FrontWall, mirror));
  EXPECT_NEAR(mirror.endBounds.center.x, 19, 1e-3);
  EXPECT_NEAR(mirror.endBounds.center.y, 3.6f, 1e-3);
  EXPECT_EQ(mirror.node().parent(), &wall->node());

  carry(mirror, {7, 2});  // touches the poster's right edge
  EXPECT_TRUE(tray().Holds(mirror));
  EXPECT_FALSE(listed(FurnitureSiteType::FrontWall, mirror));
  EXPECT_TRUE(listed(FurnitureSiteType::FrontWall, poster));
}

TEST_F(FurnitureSitesTest, ACeilingPieceHangsInFromAboveWhileCarriedAndStaysWhereItIsLetGo) {
  eng::Node* ceiling = floor->find("Ceiling");
  auto& lamp = addFurniture<game::Furniture_Ceiling>("Lamp", {10, 4.4f, 0}, {1, 1}, {0, 0}, ceiling);
  step();
  openCatalog();
  pickUp(lamp, {10, 4.4f, 0});
  lamp.touchPos_W = {14, -2, 0};  // pulled far down: its "UpPoint" stays at the top of the view
  lamp.DragMove();
  EXPECT_NEAR(lamp.node().position().x, 14, 1e-4);
  EXPECT_NEAR(lamp.node().position().y, 5.4f - 1, 1e-4);
  lamp.touchPos_W = {14, 9, 0};  // pushed up: its "DownPoint" stays there
  lamp.DragMove();
  EXPECT_NEAR(lamp.node().position().y, 5.4f + 1, 1e-4);
  lamp.touchPos_W = {14, 5, 0};
  lamp.DragMove();
  release(lamp);
  EXPECT_TRUE(listed(FurnitureSiteType::Ceiling, lamp));
  EXPECT_EQ(lamp.node().parent(), ceiling);
  EXPECT_NEAR(lamp.node().position().y, 5, 1e-4);
}

TEST_F(FurnitureSitesTest,
       LetGoNearTheDeleteToolItShrinksAwayAndTheFloorCountsOneLessMovingAwayFirstKeepsIt) {
  auto& sofa = addFurniture("Sofa", {6, -3, 0}, {3, 0.4f});
  auto& chair = addFurniture("Chair", {12, -3, 0}, {1, 0.4f});
  step();
  openCatalog();
  EXPECT_EQ(registry().createdFurnitureCount, 2);

  pickUp(chair, chair.node().position());
  EXPECT_TRUE(del->IsShown());
  chair.touchPos_W = {2.5f, 0.5f, 0};  // within reach of the tool at (2, 0)
  chair.DragMove();
  EXPECT_TRUE(chair.isReadyDel);
  chair.touchPos_W = {12, -3, 0};  // away again
  chair.DragMove();
  EXPECT_FALSE(chair.isReadyDel);
  release(chair);
  EXPECT_TRUE(listed(FurnitureSiteType::OnGround, chair));

  pickUp(sofa, sofa.node().position());
  sofa.touchPos_W = {2.5f, 0.5f, 0};
  sofa.DragMove();
  eng::Ref<eng::Component> kept(&sofa);  // the sofa itself is gone once deleted
  release(sofa);
  EXPECT_TRUE(kept.live());
  stepSeconds(0.6);
  EXPECT_FALSE(kept.live());
  EXPECT_EQ(registry().createdFurnitureCount, 1);
  EXPECT_FALSE(del->IsShown());
}

TEST_F(FurnitureSitesTest, ClosingTheCatalogDeletesWhatFloatsAndWhatIsHeldAndEndsEditing) {
  auto& kept = addFurniture("Kept", {4, -3, 0}, {1, 0.4f});
  auto& floating = addFurniture("Floating", {8, -3, 0}, {1, 0.4f});
  auto& held = addFurniture("Held", {12, -3, 0}, {1, 0.4f});
  step();
  EXPECT_FALSE(kept.border->node().activeSelf());
  openCatalog();
  EXPECT_TRUE(kept.thisColl()->enabled());
  EXPECT_TRUE(kept.border->node().activeSelf());
  carry(floating, {8, 2});
  ASSERT_TRUE(tray().Holds(floating));
  pickUp(held, held.node().position());

  global().CloseFurnitureModeNow();
  EXPECT_TRUE(floating.isDestroyed());
  EXPECT_TRUE(held.isDestroyed());
  EXPECT_TRUE(tray().floatFurnitures.empty());
  EXPECT_TRUE(registry().dragedFurnitures.empty());
  EXPECT_EQ(registry().createdFurnitureCount, 1);
  EXPECT_FALSE(kept.thisColl()->enabled());  // placed furniture cannot be picked outside editing
  EXPECT_FALSE(kept.border->node().activeSelf());
}

TEST_F(FurnitureSitesTest, TheFiftiethFurnitureFillsTheFloorAndDeletingOneOpensItAgain) {
  addFurniture("A", {4, -3, 0}, {1, 0.4f});
  step();
  EXPECT_TRUE(registry().furnitureBanCanUse);
  registry().AddStuffCount(48);
  EXPECT_TRUE(registry().furnitureBanCanUse);
  registry().AddStuffCount(1);
  EXPECT_FALSE(registry().furnitureBanCanUse);
  registry().AddStuffCount(-1);
  EXPECT_TRUE(registry().furnitureBanCanUse);
}

}  // namespace
