/*
 * Releases items at chosen points and checks which container takes them and how they come to rest
 * on the floor. Most tests go through HitVessel, the release itself, while the fall and hop test
 * calls the ground line's DropDown directly to time the motion. The ground line's height splits
 * the scene: an item let go above it comes down to it, one let go below it stays at its height.
 * Loops that try several cases destroy their nodes and step before the next round, so that old
 * containers do not compete with new ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/vessels/VesselFixture.h"
#include "vessels/MyGroundLine.h"

namespace {

using game::_MyTitleEnum;
using game::Vessel;

class DropTest : public gametest::VesselFixture {};

TEST_F(DropTest, AmongContainersAroundTheReleasePointTheCategoryListedLaterWins) {
  struct Case {
    std::vector<_MyTitleEnum> titles;
    const char* winner;
  } cases[] = {
      {{_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::trash, _MyTitleEnum::rock,
        _MyTitleEnum::chair, _MyTitleEnum::shelf, _MyTitleEnum::food},
       "Shelf"},
      {{_MyTitleEnum::shelf, _MyTitleEnum::ground}, "Floor"},
      {{_MyTitleEnum::ground}, "Floor"},
  };
  for (const auto& c : cases) {
    auto& floor = addVessel("Floor", {0, 0, 0}, _MyTitleEnum::ground, {10, 10});
    auto& shelf = addVessel("Shelf", {0, 1, 0}, _MyTitleEnum::shelf, {2, 1});
    auto& item = addItem<game::Goods>("Item", {0, 1, 0});
    // The release point (0, 1) lies in both the floor and the shelf, so only the order of this
    // list differs between the first two rounds: shelf after ground gives the shelf, ground after
    // shelf gives the floor.
    item.hitTitles = c.titles;
    item.HitVessel();
    ASSERT_NE(item.parentVessel.get(), nullptr);
    EXPECT_EQ(item.parentVessel->node().name(), c.winner);
    for (eng::Node* n : {&floor.node(), &shelf.node(), &item.node()}) rt().destroy(*n);
    step();
  }
}

TEST_F(DropTest, ATableBehindTheGroundLineIsIgnoredUnlessTheReleasePointIsInIt) {
  addGroundLine(0);
  struct Case {
    // The table is 0.5 high, so a release at -1.1 is only 0.1 below its centre at -1 and counts as
    // inside, although both lie under the ground line at 0.
    float tableY, releaseY;
    bool onTable;
  } cases[] = {
      {1, 3, true},       // the ray meets the table top before the ground line
      {-1, 3, false},     // the ray meets it only past the ground line: the item falls to the floor
      {-1, -1.1f, true},  // released inside it
  };
  for (const auto& c : cases) {
    auto& table = addVessel("Table", {0, c.tableY, 0}, _MyTitleEnum::rock, {2, 0.5f});
    auto& item = addItem("Item", {0, c.releaseY, 0});
    item.HitVessel();
    EXPECT_EQ(item.parentVessel.get() == &table, c.onTable) << c.tableY << " " << c.releaseY;
    rt().destroy(table.node());
    rt().destroy(item.node());
    step();
  }
}

TEST_F(DropTest, AReleaseOutsideThePlayableAreaIsPulledIntoIt) {
  addGroundLine(-2);
  eng::Node& right = main().addRoot("Right");
  right.setPosition({10, -2, 0});
  global().rightDownRange = &right;
  auto& item = addItem("Item", {15, 1, 0});
  item.HitVessel();
  // Long enough for the whole fall: from 1 down to -2 is 3 units, which takes √3 × 0.5, about 0.87
  // s.
  stepSeconds(1);
  EXPECT_NEAR(item.node().position().x, 10, 1e-5);
  EXPECT_NEAR(item.node().position().y, -2, 1e-5);
}

TEST_F(DropTest, TheFloorLetsHighItemsFallAndLowItemsHop) {
  addGroundLine(0);
  struct Case {
    // A fall lasts √height × 0.5 seconds and reports OnFallDown after 0.3 of that: from 3 it ends
    // at about 0.87 s with the event at about 0.26 s. The hop from 0.4 takes 0.35 s and peaks at
    // 0.9.
    float releaseY, duration, fallDownAfter;  // fallDownAfter < 0: no fall event
  } cases[] = {
      {3, float(std::sqrt(3.0) * 0.5), float(std::sqrt(3.0) * 0.5 * 0.3)},
      {0.4f, 0.35f, -1},
  };
  for (const auto& c : cases) {
    auto& item = addItem("Item", {0, c.releaseY, 0});
    double fellAt = -1;
    item.OnFallDown.add([&] { fellAt = rt().time().time; });
    const double t0 = rt().time().time;
    float peak = item.node().position().y;
    game::MyGroundLine::Instance(rt()).DropDown(item.node());
    // Stops 0.02 s short of the expected end, so the item must still be in the air; the 0.04 s
    // after the loop then carry it past the end.
    while (rt().time().time - t0 < c.duration - 0.02) {
      step();
      peak = std::max(peak, item.node().position().y);
    }
    EXPECT_GT(item.node().position().y, 0.001f) << "still moving before " << c.duration << " s";
    stepSeconds(0.04);
    EXPECT_NEAR(item.node().position().y, 0, 1e-5);
    EXPECT_NEAR(item.node().position().z, 0, 1e-5);  // its depth is its resting height
    if (c.fallDownAfter < 0) {
      EXPECT_EQ(fellAt, -1);
      EXPECT_NEAR(peak, c.releaseY + 0.5f, 0.02);
    } else {
      EXPECT_NEAR(fellAt - t0, c.fallDownAfter, 0.02);
    }
    rt().destroy(item.node());
    step();
  }
}

TEST_F(DropTest, AnItemReleasedInFrontOfTheGroundLineStaysAtItsHeight) {
  addGroundLine(0);
  auto& item = addItem("Item", {1, -1.5f, 0});
  item.HitVessel();
  stepSeconds(0.5);
  EXPECT_NEAR(item.node().position().y, -1.5f, 1e-5);
  EXPECT_NEAR(item.node().position().z, -1.5f, 1e-5);
}

TEST_F(DropTest, PickingUpDuringAFallStopsTheTouchDownEvent) {
  addGroundLine(0);
  auto& toy = addItem("Toy", {0, 3, 0});
  step();
  bool fell = false;
  toy.OnFallDown.add([&] { fell = true; });
  toy.HitVessel();
  // The event would come about 0.26 s into this fall from 3, so a pick-up at 0.1 s is before it,
  // and the 0.5 s that follow go well past the moment it was due.
  stepSeconds(0.1);
  pickUp(toy);
  stepSeconds(0.5);
  EXPECT_FALSE(fell);
  EXPECT_FALSE(toy.moveY_Tween.isActive());  // the pick-up stopped the fall itself too
}

}  // namespace
