// Fish of a touch pool: they swim inside their water, a finger takes one out (it stops, grows, faces the
// way it is dragged), and let go it swims back into the water a moment later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/input/InputFixture.h"
#include "props/FishMove.h"
#include "props/FishMoveRange.h"
#include "vessels/MyHelper.h"

namespace {

using game::FishMove;
using game::FishMoveRange;

class TouchPoolFishTest : public gametest::InputFixture {
 protected:
  // A pool standing away from the origin whose water is a trapezium inside a wider range rectangle.
  FishMoveRange& Pool() {
    eng::Node& floor = main().addRoot("Floor3");
    eng::Node& pool = floor.addChild("Pool");
    pool.setPosition({3, -2, 0});
    auto& range = pool.addComponent<FishMoveRange>();
    for (size_t i = 0; i < water.size(); ++i) {
      eng::Node& c = pool.addChild("Corner_" + std::to_string(i));
      c.setPosition(glm::vec3(water[i], 0));
      range.range_Tfs.emplace_back(&c);
    }
    eng::Node& l = pool.addChild("L");
    l.setPosition({1, -3, 0});
    eng::Node& r = pool.addChild("R");
    r.setPosition({5, -1, 0});
    range.lRangePoint = &l;
    range.rRangePoint = &r;
    return range;
  }
  FishMove& Fish(FishMoveRange& range, glm::vec2 at) {
    eng::Node& fish = range.node().addChild("Fish");
    fish.setActive(false);  // as a loaded scene does: fields first, then enabled
    fish.setPosition(glm::vec3(at, 0));
    fish.addComponent<eng::SpriteRenderer>();
    fish.addComponent<eng::BoxCollider>().size = {0.6f, 0.4f, 1};
    auto& move = fish.addComponent<FishMove>();
    move.fishMoveRange = &range;
    move.DragRotateZ = 0;
    fish.setActive(true);
    return move;
  }
  bool InWater(glm::vec2 p) { return game::MyHelper::IsInPolygon(p, water); }
  // World corners of the water: wider at the top.
  const std::vector<glm::vec2> water{{1.5f, -2.8f}, {4.5f, -2.8f}, {5.f, -1.2f}, {1.f, -1.2f}};
};

TEST_F(TouchPoolFishTest, TargetsLieInTheWaterAndAreGivenRelativeToTheFishsParent) {
  FishMoveRange& range = Pool();
  for (int i = 0; i < 300; ++i) {
    const glm::vec3 local = range.GetRandomPos(&range.node());
    const glm::vec2 world = glm::vec2(local) + glm::vec2(3, -2);
    EXPECT_TRUE(InWater(world)) << world.x << "," << world.y;
    EXPECT_GE(world.x, 1);
    EXPECT_LE(world.x, 5);
    EXPECT_GE(world.y, -3);
    EXPECT_LE(world.y, -1);
  }
  EXPECT_EQ(range.GetRandomPos(nullptr).z, 0);
}

TEST_F(TouchPoolFishTest, AFishSwimsInsideItsWaterFacingTheWayItGoes) {
  FishMoveRange& range = Pool();
  FishMove& fish = Fish(range, {3, -2});
  step();
  float lastX = fish.node().position().x;
  int turnsChecked = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    step();
    const glm::vec3 at = fish.node().position();
    // Between points it bobs up to 0.1 above where it stopped.
    EXPECT_TRUE(InWater(at) || InWater(glm::vec2(at) - glm::vec2(0, FishMove::kBobHeight)))
        << at.x << "," << at.y << " frame " << frame;
    if (std::abs(at.x - lastX) > 1e-3f) {
      EXPECT_EQ(fish.node().localScale().x > 0, at.x > lastX) << "frame " << frame;
      ++turnsChecked;
    }
    lastX = at.x;
  }
  EXPECT_GT(turnsChecked, 60);
}

TEST_F(TouchPoolFishTest, AHeldFishStopsFacesTheDragAndSwimsOnFromWhereItWasLetGo) {
  FishMoveRange& range = Pool();
  FishMove& fish = Fish(range, {3, -2});
  stepSeconds(0.5);
  ASSERT_TRUE(fish.Swimming());
  const glm::vec2 from(fish.node().position());
  Down(0, Screen(from));
  step();
  ASSERT_TRUE(fish.mouseDown);
  EXPECT_FALSE(fish.Swimming());
  EXPECT_NEAR(std::abs(fish.node().localScale().x), FishMove::kHeldScale, 1e-5f);
  // Dragged left, out of the water: it faces left, still grown.
  for (int i = 1; i <= 20; ++i) {
    Move(0, Screen(from + glm::vec2(-0.2f * i, 0.15f * i)));
    step();
  }
  EXPECT_NEAR(fish.node().localScale().x, -FishMove::kHeldScale, 1e-5f);
  EXPECT_NEAR(fish.node().localScale().y, FishMove::kHeldScale, 1e-5f);
  // Then right a little: it turns round.
  Move(0, Screen(from + glm::vec2(-3.5f, 3)));
  step();
  EXPECT_NEAR(fish.node().localScale().x, FishMove::kHeldScale, 1e-5f);
  EXPECT_LT(fish.node().position().z, -1);  // carried in front of everything
  Up(0);
  step();
  const glm::vec2 letGo(fish.node().position());
  EXPECT_FALSE(InWater(letGo));
  EXPECT_FALSE(fish.mouseDown);
  EXPECT_FALSE(fish.canMove);
  EXPECT_EQ(fish.ThisSortingOrder(), 0);
  EXPECT_EQ(fish.node().position().z, 0);  // back at the water's depth from the finger's
  stepSeconds(0.2);
  EXPECT_NEAR(fish.node().localScale().x, 1, 1e-4f);
  stepSeconds(0.7);  // not yet swimming: it waits a second or two where it was put
  EXPECT_NEAR(glm::distance(glm::vec2(fish.node().position()), letGo), 0, 1e-4f);
  stepSeconds(1.3 + 6);
  EXPECT_TRUE(InWater(fish.node().position()) ||
              InWater(glm::vec2(fish.node().position()) - glm::vec2(0, FishMove::kBobHeight)));
}

TEST_F(TouchPoolFishTest, AHiddenFishStopsSwimmingAndSwimsAgainWhenShown) {
  FishMoveRange& range = Pool();
  FishMove& fish = Fish(range, {3, -2});
  stepSeconds(0.3);
  fish.node().setActive(false);
  EXPECT_FALSE(fish.Swimming());
  EXPECT_FALSE(fish.moveTween.isActive());
  const glm::vec3 at = fish.node().position();
  stepSeconds(2);
  EXPECT_EQ(fish.node().position(), at);
  fish.node().setActive(true);
  EXPECT_TRUE(fish.Swimming());
}

}  // namespace
