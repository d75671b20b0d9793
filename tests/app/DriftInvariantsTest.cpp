/*
 * Checks two invariants on a hand-built floor: a fish that no finger holds swims or is about to,
 * and a layer that follows the camera stands where the camera puts it. Both tests hang their nodes
 * under the node from Floor(), show that the check stays quiet, then disturb the state directly
 * and ask again without a frame in between.
 */
#include <gtest/gtest.h>

#include "app/DriftInvariants.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "foundation/MyEvent.h"
#include "game/input/InputFixture.h"
#include "props/FishMove.h"
#include "props/FishMoveRange.h"
#include "props/MoveBg.h"
#include "scenes/MyGlobal.h"

namespace {

class DriftInvariantsTest : public gametest::InputFixture {
 protected:
  eng::Node& Floor() {
    eng::Node& floor = main().addRoot("Floor3");
    game::MyGlobal& g = game::MyGlobal::Instance(rt());
    g.sceneObj = {&floor};
    g.ActiveScene_Enum = game::SceneNameType::Floor3;
    return floor;
  }
};

TEST_F(DriftInvariantsTest, AFishNoFingerHoldsMustSwimOrBeAboutTo) {
  eng::Node& floor = Floor();
  eng::Node& pool = floor.addChild("Pool");
  auto& range = pool.addComponent<game::FishMoveRange>();
  for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
    eng::Node& corner = pool.addChild("Corner");
    corner.setPosition(glm::vec3(c, 0));
    range.range_Tfs.emplace_back(&corner);
  }
  // Corners 0 and 2 are opposite, (-1, -1) and (1, 1), so the two points span the whole square.
  range.lRangePoint = range.range_Tfs[0].get();
  range.rRangePoint = range.range_Tfs[2].get();
  eng::Node& n = pool.addChild("Fish");
  // Inactive until fishMoveRange is set, so the fish has its range before it first becomes active.
  n.setActive(false);
  n.addComponent<eng::BoxCollider>();
  auto& fish = n.addComponent<game::FishMove>();
  fish.fishMoveRange = &range;
  n.setActive(true);
  step();
  EXPECT_FALSE(app::FishSwimOn(rt()));
  // A press whose release never came: the fish stopped and thinks it is held, though no finger is.
  fish.MyOnTouchDown();
  auto stuck = app::FishSwimOn(rt());
  ASSERT_TRUE(stuck);
  EXPECT_EQ(stuck->invariant, "fish-swims-on");
  EXPECT_EQ(stuck->nodePath, "Main/Floor3/Fish");  // picked up, it left the pool for the floor
  // Held by a finger it may rest; let go, it is waiting to swim again.
  fish.FingerID = 0;
  EXPECT_FALSE(app::FishSwimOn(rt()));
  fish.FingerID = -1;
  fish.MouseUp();
  EXPECT_FALSE(app::FishSwimOn(rt()));
}

TEST_F(DriftInvariantsTest, ALayerThatFollowsTheCameraMustStandWhereTheCameraPutsIt) {
  eng::Node& floor = Floor();
  eng::Node& n = floor.addChild("Clouds");
  n.setPosition({5, 3, 1});
  auto& layer = n.addComponent<game::MoveBg>();
  step();
  n.setPosition({50, 3, 1});  // not following yet: anywhere goes
  EXPECT_FALSE(app::LayersFollowCamera(rt()));
  game::MyEvent::Instance(rt())._CloseLoading(game::SceneNameType::Floor3);
  camNode().setPosition({8, 0, -10});
  step();
  EXPECT_FALSE(app::LayersFollowCamera(rt()));
  EXPECT_TRUE(layer.isInit);
  // No step follows the shift, so the half unit is still there when the check runs; a frame would
  // let the layer place itself again.
  n.setPosition(n.position() + glm::vec3(0.5f, 0, 0));
  auto drifted = app::LayersFollowCamera(rt());
  ASSERT_TRUE(drifted);
  EXPECT_EQ(drifted->invariant, "layer-follows-camera");
  EXPECT_EQ(drifted->nodePath, "Main/Floor3/Clouds");
}

}  // namespace
