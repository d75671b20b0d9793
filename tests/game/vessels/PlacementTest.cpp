#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/vessels/VesselFixture.h"
#include "vessels/HitSth.h"

namespace {

using game::_MyTitleEnum;

class PlacementTest : public gametest::VesselFixture {
 protected:
  game::HitSth& hit = game::HitSth::Instance(rt());
};

TEST_F(PlacementTest, SortingOrderAndDepthFollowTheRestingHeight) {
  struct Case {
    float pointY;
    int order;
  } cases[] = {{1.25f, 875}, {-0.3f, 1030}, {0, 1000}};
  for (const auto& c : cases) {
    auto& shelf = addVessel("Shelf", {0, 0, 0}, _MyTitleEnum::shelf, {4, 4}, {{0, c.pointY}});
    shelf.node().addComponent<eng::SortingGroup>();
    auto& item = addItem("Item", {0, 3, 0});
    shelf.InVessel(item);
    EXPECT_EQ(item.ThisSortingOrder(), c.order) << c.pointY;
    EXPECT_NEAR(item.node().localPosition().z, c.pointY / 30, 1e-6);  // thisZ
    rt().destroy(shelf.node());
    step();
  }
}

TEST_F(PlacementTest, WithoutASortingGroupOnlyTheDepthFollowsTheHeight) {
  auto& shelf = addVessel("Shelf", {0, 1, 0}, _MyTitleEnum::shelf, {4, 4}, {{0, 2}});
  auto& item = addItem("Item", {0, 3, 0});
  item.SetThisSortingOrder(7);
  shelf.InVessel(item);
  EXPECT_EQ(item.ThisSortingOrder(), 7);
  EXPECT_NEAR(item.node().position().z, 2, 1e-6);  // world z = ey + the container's y
}

TEST_F(PlacementTest, TwoPointOutlineKeepsTheWholeItemInsideItsRange) {
  struct Case {
    bool objInVessel;
    glm::vec2 p0, p1;
    float dx, x, y;
  } cases[] = {
      {true, {-2, 0}, {2, 1}, 3, 1.5f, 0.875f},  // half-width 0.6 while dragged is 0.5 at rest
      {true, {-2, 0}, {2, 1}, -3, -1.49f, 0.1275f},
      {false, {-2, 0}, {2, 1}, 3, 2, 1},          // only the pivot is kept inside
      {true, {-0.4f, 0}, {0.4f, 0}, 3, 0.4f, 0},  // too narrow: the outline point nearest the drop
  };
  for (const auto& c : cases) {
    auto& v = addVessel("Slope", {0, 0, 0}, _MyTitleEnum::rock, {8, 8}, {c.p0, c.p1});
    v.ObjInVessel = c.objInVessel;
    auto& item = addItem("Item", {c.dx, 4, 0}, {1.2f, 1.2f});
    glm::vec3 end = v.InVesselEndPos(item, {c.dx, 4, 0});
    EXPECT_NEAR(end.x, c.x, 1e-5) << c.dx;
    EXPECT_NEAR(end.y, c.y, 1e-5) << c.dx;
    EXPECT_NEAR(item.node().position().x, c.dx, 1e-6);  // the test placement does not move it
    rt().destroy(v.node());
    rt().destroy(item.node());
    step();
  }
}

TEST_F(PlacementTest, AnOutlineOfMorePointsKeepsADropInsideAtItsHeight) {
  // A slanted tray: bottom from (-2, 0) up to (2, 1), top at 2.
  auto& tray = addVessel("Tray", {0, 0, 0}, _MyTitleEnum::rock, {4, 2}, {{-2, 0}, {2, 1}, {2, 2}, {-2, 2}});
  struct Case {
    float dy, y;
  } cases[] = {
      {3, 2},        // over the whole shape: onto its top
      {1.2f, 1.2f},  // inside: stays where it was let go
      {0.2f, 0.5f},  // under the bottom: up onto the lower chain
  };
  for (const auto& c : cases) EXPECT_NEAR(hit.GreaterThan2Point({0, c.dy, 0}, tray), c.y, 1e-5) << c.dy;
  // Outside the outline's x range nothing defines a height: the drop height stays.
  EXPECT_NEAR(hit.GreaterThan2Point({5, 0.3f, 0}, tray), 0.3f, 1e-6);
}

TEST_F(PlacementTest, OutBounceFallsFromHighAndHopsFromLow) {
  struct Case {
    float above;
    bool falls;
  } cases[] = {{2.0f, true}, {0.3f, false}};
  for (const auto& c : cases) {
    auto& v = addVessel("Floor", {0, 0, 0}, _MyTitleEnum::rock, {4, 8}, {{0, 0}});
    auto& item = addItem("Item", {0, c.above, 0});
    double fellAt = -1;
    item.OnFallDown.add([&] { fellAt = rt().time().time; });
    const double t0 = rt().time().time;
    v.InVessel(item);
    if (c.falls) {
      stepSeconds(0.69);
      EXPECT_TRUE(item.moveY_Tween.isActive());  // √2 × 0.5 ≈ 0.707 s of falling
      stepSeconds(0.05);
      EXPECT_FALSE(item.moveY_Tween.isActive());
      EXPECT_NEAR(fellAt - t0, std::sqrt(2.0) * 0.5 * 0.3, 0.02);
    } else {
      stepSeconds(0.2);
      EXPECT_NEAR(item.node().localPosition().y, 0.5f, 0.02);  // up to 0.5 above the rest
      stepSeconds(0.16);
      EXPECT_EQ(fellAt, -1);
    }
    EXPECT_NEAR(item.node().localPosition().y, 0, 1e-5);
    rt().destroy(v.node());
    step();
  }
}

TEST_F(PlacementTest, KillingTheVerticalTweenStopsAHop) {
  auto& v = addVessel("Floor", {0, 0, 0}, _MyTitleEnum::rock, {4, 8}, {{0, 0}});
  auto& item = addItem("Item", {0, 0.3f, 0});
  v.InVessel(item);
  stepSeconds(0.1);
  item.moveY_Tween.kill();
  float y = item.node().localPosition().y;
  stepSeconds(0.5);
  EXPECT_EQ(item.node().localPosition().y, y);
}

TEST_F(PlacementTest, OtherEasingsMoveStraightToTheEndInAFifthOfASecond) {
  auto& v = addVessel("Box", {1, 0, 0}, _MyTitleEnum::rock, {4, 8}, {{2, 1}});
  v.putInEase = eng::Ease::OutCubic;
  auto& item = addItem("Item", {0, 3, 0});
  v.InVessel(item);
  EXPECT_TRUE(item.move_Tween.isActive());
  stepSeconds(0.21);
  EXPECT_NEAR(item.node().position().x, 2, 1e-5);
  EXPECT_NEAR(item.node().position().y, 1, 1e-5);
}

// A character stand-in: placed by its layout width, sits lower on chairs.
class Sitter : public game::Goods {
 public:
  bool IsCharacterItem() const override { return true; }
  float CharacterHalfWidth() const override { return 0.3f; }
};

TEST_F(PlacementTest, ACharacterSitsLowerOnAChairButItsEndPositionKeepsTheSeatHeight) {
  auto& chair = addVessel("Chair", {0, 0, 0}, _MyTitleEnum::chair, {2, 2}, {{0, 1}});
  auto& sitter = addItem<Sitter>("Sitter", {0, 1.2f, 0});
  glm::vec3 end = chair.InVesselEndPos(sitter, sitter.node().position());
  EXPECT_NEAR(end.y, 1, 1e-6);
  chair.InVessel(sitter);
  stepSeconds(0.5);
  EXPECT_NEAR(sitter.node().localPosition().y, 1 - 0.6f, 1e-5);
}

}  // namespace
