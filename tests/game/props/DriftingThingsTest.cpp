// Things that move by themselves: background layers sliding against the camera, stars flying to their
// jar, sparkles pulled to a target.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/MyEvent.h"
#include "game/input/InputFixture.h"
#include "props/MoveBg.h"
#include "props/Move_Star.h"
#include "props/ParMove.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

namespace {

using game::SceneNameType;

class DriftingThingsTest : public gametest::InputFixture {
 protected:
  game::MoveBg& Layer(glm::vec3 at, bool justX = true) {
    game::MyGlobal::Instance(rt()).ActiveScene_Enum = SceneNameType::Floor3;
    eng::Node& n = main().addRoot("Waves");
    n.setPosition(at);
    auto& layer = n.addComponent<game::MoveBg>();
    layer.justX = justX;
    step();  // started: the screen's shape is taken into the speed
    return layer;
  }
  void CameraTo(glm::vec2 p) { camNode().setPosition({p.x, p.y, camNode().position().z}); }
  game::MyEvent& hub() { return game::MyEvent::Instance(rt()); }
};

TEST_F(DriftingThingsTest, ALayerSlidesAgainstTheCameraAtItsSpeedScaledToTheScreensShape) {
  struct Case {
    glm::ivec2 screen;
    float share;  // of the camera's movement
  } cases[] = {{{1920, 1080}, 0.2f}, {{1440, 1080}, 0.15f}, {{2400, 1080}, 0.25f}};
  for (const Case& c : cases) {
    Rebuild(c.screen);
    CameraTo({4, 0});
    auto& layer = Layer({10, 2, 1});
    hub()._CloseLoading(SceneNameType::Floor3);
    CameraTo({14, 3});
    step();
    const glm::vec3 at = layer.node().position();
    EXPECT_NEAR(at.x, 10 - 10 * c.share, 1e-4f) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(at.y, 2);  // only x slides
    EXPECT_EQ(at.z, 1);
  }
}

TEST_F(DriftingThingsTest, ALayerFreeToSlideUpAndDownFollowsTheCamerasHeightToo) {
  auto& layer = Layer({0, 1, 2}, false);
  hub()._CloseLoading(SceneNameType::Floor3);
  CameraTo({-5, 2});
  step();
  EXPECT_NEAR(layer.node().position().x, 1, 1e-4f);
  EXPECT_NEAR(layer.node().position().y, 0.6f, 1e-4f);
  EXPECT_EQ(layer.node().position().z, 2);
}

TEST_F(DriftingThingsTest, ALayerWaitsForItsOwnFloorAndStandsStillWhileTheFloorIsLeft) {
  auto& layer = Layer({10, 2, 1});
  hub()._CloseLoading(SceneNameType::Floor1);  // another floor's loading screen closing
  CameraTo({6, 0});
  step();
  EXPECT_EQ(layer.node().position().x, 10);
  EXPECT_FALSE(layer.isInit);

  hub()._CloseLoading(SceneNameType::Floor3);
  CameraTo({10, 0});
  step();
  EXPECT_NEAR(layer.node().position().x, 9.2f, 1e-4f);

  game::DontDestory::Instance(rt()).lastSceneName = SceneNameType::Floor3;  // on its way out
  hub()._GetMyData();
  CameraTo({30, 0});
  step();
  EXPECT_FALSE(layer.isInit);
  EXPECT_NEAR(layer.node().position().x, 9.2f, 1e-4f);

  // Back on the floor with the camera elsewhere: the layer is where that camera place puts it, however
  // many visits came before.
  hub()._LoadSceneDone(SceneNameType::Floor3);
  EXPECT_NEAR(layer.node().position().x, 10 - 24 * 0.2f, 1e-4f);
  hub()._CloseLoading(SceneNameType::Floor3);
  CameraTo({6, 0});
  step();
  EXPECT_NEAR(layer.node().position().x, 10, 1e-4f);
}

TEST_F(DriftingThingsTest, AStarFliesToItsJarAtItsSpeedAndSaysSoExactlyOnce) {
  eng::Node& jar = main().addRoot("Jar");
  jar.setPosition({6, 8, 0});
  eng::Node& n = main().addRoot("Star");
  auto& star = n.addComponent<game::Move_Star>();
  star.target_Tf = &jar;
  int arrived = 0;
  star.onMoveFinished.add([&] { ++arrived; });
  step();
  EXPECT_NEAR(glm::length(glm::vec2(n.position())), 20.f / 60, 1e-4f);  // one frame at 20 units a second
  stepSeconds(1);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(star.canMove);
  EXPECT_TRUE(star.onMoveFinished.empty());
  EXPECT_LT(glm::distance(n.position(), jar.position()), star.finishedDis);
  jar.setPosition({0, 0, 0});  // the jar moves on: the star stays, and says nothing more
  stepSeconds(0.5);
  EXPECT_EQ(arrived, 1);
  EXPECT_NEAR(n.position().x, 6, 1e-3f);
}

TEST_F(DriftingThingsTest, RestingSparklesArePulledToTheTargetAfterTheDelayAndTheNodeHidesWhenTheyAreGone) {
  eng::Node& icon = main().addRoot("ScoreIcon");
  icon.setPosition({4, 3, 0});
  eng::Node& n = main().addRoot("Sparkles");
  n.setActive(false);
  auto& ps = n.addComponent<eng::ParticleSystem>();
  ps.looping = false;
  ps.rateOverTime = 0;
  ps.burstCount = 6;
  ps.startSpeed = {0, 0};
  ps.startLifetime = {4, 4};
  ps.shapeRadius = 0.5f;
  auto& pull = n.addComponent<game::ParMove>();
  pull.SetTarget(icon);
  n.setActive(true);
  step();
  ASSERT_EQ(ps.particleCount(), 6u);
  EXPECT_EQ(pull.arrPar.capacity(), size_t(ps.maxParticles));
  ps.particles()[0].velocity = {0.5f, 0};  // still flying sideways: left alone
  const glm::vec2 flyingFrom = ps.worldPosition(ps.particles()[0]);
  const glm::vec2 restingFrom = ps.worldPosition(ps.particles()[1]);
  stepSeconds(0.5);
  EXPECT_NEAR(glm::distance(ps.worldPosition(ps.particles()[1]), restingFrom), 0, 1e-4f);  // not yet
  stepSeconds(2);  // pulled for 1.5 s: a twelfth of the way left each frame
  EXPECT_TRUE(pull.ParCanMove);
  for (size_t i = 1; i < ps.particleCount(); ++i)
    EXPECT_LT(glm::distance(ps.worldPosition(ps.particles()[i]), glm::vec2(4, 3)), 0.05f) << i;
  EXPECT_GT(glm::distance(ps.worldPosition(ps.particles()[0]), flyingFrom), 0.1f);  // its own flight only
  EXPECT_GT(glm::distance(ps.worldPosition(ps.particles()[0]), glm::vec2(4, 3)), 1.f);
  stepSeconds(2);  // past their lives
  EXPECT_EQ(ps.particleCount(), 0u);
  step();
  EXPECT_FALSE(n.activeSelf());
  EXPECT_FALSE(pull.ParCanMove);
}

}  // namespace
