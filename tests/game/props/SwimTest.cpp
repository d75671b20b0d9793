// Decorative fish: targets inside the tank's water, the fish faces the way it swims, bobs, and stops
// with its component.
#include <gtest/gtest.h>

#include <string>

#include "app/SwimInvariant.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/foundation/GameFixture.h"
#include "props/Port_FishMove.h"
#include "props/Port_FishMoveRange.h"
#include "scenes/MyGlobal.h"
#include "vessels/MyHelper.h"

namespace {

using game::Port_FishMove;
using game::Port_FishMoveRange;

class SwimTest : public gametest::GameFixture {
 protected:
  // A tank whose water is a triangle inside a wider rectangle of range points, so that many draws fall
  // outside the water and must be drawn again.
  Port_FishMoveRange& Tank(std::vector<glm::vec2> corners, glm::vec2 lo = {-4, -2}, glm::vec2 hi = {4, 2}) {
    eng::Node& floor = main().addRoot("Floor3");
    game::MyGlobal& g = game::MyGlobal::Instance(rt());
    g.sceneObj = {&floor};
    g.ActiveScene_Enum = game::SceneNameType::Floor3;
    eng::Node& tank = floor.addChild("Tank");
    tank.setPosition({10, 5, 0});
    auto& range = tank.addComponent<Port_FishMoveRange>();
    for (size_t i = 0; i < corners.size(); ++i) {
      eng::Node& c = tank.addChild("Corner_" + std::to_string(i));
      c.setLocalPosition(glm::vec3(corners[i], 0));
      range.range_Tfs.emplace_back(&c);
    }
    eng::Node& l = tank.addChild("L");
    l.setLocalPosition(glm::vec3(lo, 0));
    eng::Node& r = tank.addChild("R");
    r.setLocalPosition(glm::vec3(hi, 0));
    range.lRangePoint = &l;
    range.rRangePoint = &r;
    return range;
  }
  Port_FishMove& Fish(Port_FishMoveRange& range) {
    eng::Node& fish = range.node().addChild("Fish");
    fish.setLocalPosition({0, 0, -0.5f});
    fish.setActive(false);  // as a loaded scene does: fields first, then enabled
    fish.addComponent<eng::SpriteRenderer>();
    auto& move = fish.addComponent<Port_FishMove>();
    move.fishMoveRange = &range;
    fish.setActive(true);
    return move;
  }
  const std::vector<glm::vec2> triangle{{-3, -1.5f}, {3, -1.5f}, {0, 1.5f}};
};

TEST_F(SwimTest, TargetsLieInTheWaterAndInTheRangeRectangle) {
  Port_FishMoveRange& range = Tank(triangle);
  for (int i = 0; i < 300; ++i) {
    glm::vec3 p = range.GetRandomPos();
    EXPECT_TRUE(game::MyHelper::IsInPolygon(glm::vec2(p), triangle)) << p.x << "," << p.y;
    EXPECT_GE(p.x, -4);
    EXPECT_LE(p.x, 4);
    EXPECT_GE(p.y, -2);
    EXPECT_LE(p.y, 2);
    EXPECT_EQ(p.z, 0);
  }
  // The corners were read once, as local positions (the tank stands away from the origin).
  ASSERT_EQ(range.range_V3s.size(), 3u);
  EXPECT_EQ(range.range_V3s[2], glm::vec3(0, 1.5f, 0));
}

TEST_F(SwimTest, WaterOutsideItsRangeGivesTheRangeMiddleInsteadOfHanging) {
  Port_FishMoveRange& range = Tank({{10, 10}, {12, 10}, {11, 12}}, {-1, -1}, {3, 1});
  EXPECT_EQ(range.GetRandomPos(), glm::vec3(1, 0, 0));
}

TEST_F(SwimTest, FishSwimsInsideTheWaterFacingItsWayAndKeepsItsDepth) {
  Port_FishMoveRange& range = Tank(triangle);
  Port_FishMove& fish = Fish(range);
  step();
  float lastX = fish.node().localPosition().x;
  int moves = 0, facedWrong = 0;
  for (int f = 0; f < 60 * 40; ++f) {
    step();
    const glm::vec3 at = fish.node().localPosition();
    // bobbing lifts it at most idleMoveY above a point of the water
    EXPECT_TRUE(game::MyHelper::IsInPolygon({at.x, at.y - fish.idleMoveY}, triangle) ||
                game::MyHelper::IsInPolygon({at.x, at.y}, triangle))
        << at.x << "," << at.y;
    EXPECT_FLOAT_EQ(at.z, -0.5f);
    const float dx = at.x - lastX;
    if (std::abs(dx) > 1e-4f) {
      ++moves;
      if ((dx > 0) != (fish.node().localScale().x > 0)) ++facedWrong;
    }
    lastX = at.x;
  }
  EXPECT_GT(moves, 60);
  EXPECT_EQ(facedWrong, 0);
}

TEST_F(SwimTest, DisabledFishStopsWhereItIs) {
  Port_FishMoveRange& range = Tank(triangle);
  Port_FishMove& fish = Fish(range);
  stepSeconds(0.5);
  fish.setEnabled(false);
  const glm::vec3 at = fish.node().localPosition();
  stepSeconds(5);
  EXPECT_EQ(fish.node().localPosition(), at);
  EXPECT_FALSE(fish.moveTween.isActive());
  EXPECT_FALSE(fish.idleTween.isActive());
}

TEST_F(SwimTest, TheMonkeyHearsOfAFishOutsideItsTank) {
  Port_FishMoveRange& range = Tank(triangle);
  Port_FishMove& fish = Fish(range);
  stepSeconds(3);
  EXPECT_FALSE(app::FishInWater(rt()));
  fish.node().setLocalPosition({0, 2.05f, -0.5f});  // within its bob above the range
  EXPECT_FALSE(app::FishInWater(rt()));
  fish.setEnabled(false);
  fish.node().setLocalPosition({6, 0, -0.5f});
  auto out = app::FishInWater(rt());
  EXPECT_FALSE(out);  // a stopped fish is no longer watched
  fish.setEnabled(true);
  out = app::FishInWater(rt());
  ASSERT_TRUE(out);
  EXPECT_EQ(out->invariant, "fish-in-water");
  EXPECT_EQ(out->nodePath, fish.node().path());
}

}  // namespace
