// Things that move by themselves: background layers sliding against the camera, stars flying to their
// jar, sparkles pulled to a target.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/MyEvent.h"
#include "game/input/InputFixture.h"
#include "input/SpriteButton.h"
#include "props/LittleGame.h"
#include "props/MoveBg.h"
#include "props/Move_Star.h"
#include "props/ParMove.h"
#include "props/StarCatcher.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

namespace {

using game::SceneNameType;

// Each test builds its own nodes with the fixture, lets them start, then drives them by moving the
// camera, by calling the hub's scene messages or by letting time pass. What it checks is mostly
// where a node ended up.
class DriftingThingsTest : public gametest::InputFixture {
 protected:
  // Makes a layer that belongs to Floor3. The active scene is set before the component is added,
  // and `justX` before the step, so both are in place when the layer starts.
  game::MoveBg& Layer(glm::vec3 at, bool justX = true) {
    game::MyGlobal::Instance(rt()).ActiveScene_Enum = SceneNameType::Floor3;
    eng::Node& n = main().addRoot("Waves");
    n.setPosition(at);
    auto& layer = n.addComponent<game::MoveBg>();
    layer.justX = justX;
    step();  // started: the screen's shape is taken into the speed
    return layer;
  }
  // Moves the camera in x and y and keeps its own z.
  void CameraTo(glm::vec2 p) { camNode().setPosition({p.x, p.y, camNode().position().z}); }
  game::MyEvent& hub() { return game::MyEvent::Instance(rt()); }
  // Press and release get a frame each, so the input code sees the finger down before it sees it
  // gone. The point is in world units.
  void Tap(glm::vec2 world) {
    Down(1, Screen(world));
    step();
    Up(1);
    step();
  }
};

// The shares follow the screen's width over height measured against 16:9. 1440x1080 is 4:3, three
// quarters of 16:9, so 0.2 becomes 0.15; 2400x1080 is 1.25 times as wide, which gives 0.25.
TEST_F(DriftingThingsTest, ALayerSlidesAgainstTheCameraAtItsSpeedScaledToTheScreensShape) {
  struct Case {
    glm::ivec2 screen;
    float share;  // of the camera's movement
  } cases[] = {{{1920, 1080}, 0.2f}, {{1440, 1080}, 0.15f}, {{2400, 1080}, 0.25f}};
  for (const Case& c : cases) {
    // The layer takes the screen's shape into its speed as it starts, so each shape needs a
    // rebuild before its layer is added.
    Rebuild(c.screen);
    // The camera stands at 4 when the floor opens, so the slide has to be measured from there and
    // not from 0. Moving to 14 is 10 units, which puts the 16:9 layer at 10 - 10 * 0.2 = 8.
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

// With `justX` off the same share applies to both axes. Measured from a camera at (0, 0), x goes
// from 0 to 0 + 5 * 0.2 = 1 and y from 1 to 1 - 2 * 0.2 = 0.6, while z keeps its value.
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

  // The camera is at 6 when the layer's own floor opens, and that becomes the place the slide is
  // measured from. The move to 10 is then 4 units, so the layer goes to 10 - 4 * 0.2 = 9.2; the
  // earlier move to 6 counts for nothing.
  hub()._CloseLoading(SceneNameType::Floor3);
  CameraTo({10, 0});
  step();
  EXPECT_NEAR(layer.node().position().x, 9.2f, 1e-4f);

  // The scene being left is read from `lastSceneName`, so it has to be set before `_GetMyData` is
  // raised. After that the camera's jump to 30 must not move the layer.
  game::DontDestory::Instance(rt()).lastSceneName = SceneNameType::Floor3;  // on its way out
  hub()._GetMyData();
  CameraTo({30, 0});
  step();
  EXPECT_FALSE(layer.isInit);
  EXPECT_NEAR(layer.node().position().x, 9.2f, 1e-4f);

  // Back on the floor with the camera elsewhere: the layer is where that camera place puts it, however
  // many visits came before.
  hub()._LoadSceneDone(SceneNameType::Floor3);
  // Checked without a step, so the message itself places the layer. The first visit's starting
  // points still hold: camera 6, layer 10. The camera is now 24 away, which gives 5.2.
  EXPECT_NEAR(layer.node().position().x, 10 - 24 * 0.2f, 1e-4f);
  hub()._CloseLoading(SceneNameType::Floor3);
  CameraTo({6, 0});
  step();
  // With the camera back at 6 the layer is back at 10. Had the second visit started afresh from
  // 9.2 with the camera at 30, it would end at 14, and the error would grow with each visit.
  EXPECT_NEAR(layer.node().position().x, 10, 1e-4f);
}

// The jar is 10 units away, 6 across and 8 up, so at 20 units a second the flight takes half a
// second and the one-second wait covers it.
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
  // The listeners are dropped once they have been told, so a later flight of the same star needs
  // them added again.
  EXPECT_TRUE(star.onMoveFinished.empty());
  // The star counts as arrived once it is nearer than `finishedDis`, so it need not stand exactly
  // on the jar.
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
  // The node stays inactive while it is put together, so the burst and the pull first run with
  // their settings and target already in place.
  n.setActive(false);
  auto& ps = n.addComponent<eng::ParticleSystem>();
  ps.looping = false;
  ps.rateOverTime = 0;
  ps.burstCount = 6;
  // No starting speed leaves the sparkles at rest where they appear, which is the condition for
  // being pulled.
  ps.startSpeed = {0, 0};
  ps.startLifetime = {4, 4};
  ps.shapeRadius = 0.5f;
  auto& pull = n.addComponent<game::ParMove>();
  pull.SetTarget(icon);
  n.setActive(true);
  step();
  ASSERT_EQ(ps.particleCount(), 6u);
  // The buffer is sized for the largest number of particles up front, so it need not grow while
  // sparkles are being moved.
  EXPECT_EQ(pull.arrPar.capacity(), size_t(ps.maxParticles));
  ps.particles()[0].velocity = {0.5f, 0};  // still flying sideways: left alone
  const glm::vec2 flyingFrom = ps.worldPosition(ps.particles()[0]);
  const glm::vec2 restingFrom = ps.worldPosition(ps.particles()[1]);
  stepSeconds(0.5);
  EXPECT_NEAR(glm::distance(ps.worldPosition(ps.particles()[1]), restingFrom), 0, 1e-4f);  // not yet
  // At 60 frames a second, 1.5 s is 90 frames. Eleven twelfths of the distance is left after each,
  // so some 5 units shrink to about 0.002, well under the 0.05 allowed below.
  stepSeconds(2);  // pulled for 1.5 s: a twelfth of the way left each frame
  EXPECT_TRUE(pull.ParCanMove);
  for (size_t i = 1; i < ps.particleCount(); ++i)
    EXPECT_LT(glm::distance(ps.worldPosition(ps.particles()[i]), glm::vec2(4, 3)), 0.05f) << i;
  // At 0.5 units a second for 2.5 s the moving sparkle has gone about 1.25 units, and it is still
  // far from the icon.
  EXPECT_GT(glm::distance(ps.worldPosition(ps.particles()[0]), flyingFrom), 0.1f);  // its own flight only
  EXPECT_GT(glm::distance(ps.worldPosition(ps.particles()[0]), glm::vec2(4, 3)), 1.f);
  stepSeconds(2);  // past their lives
  EXPECT_EQ(ps.particleCount(), 0u);
  // The particles ran out during the wait; one more frame lets the pull find none left and hide
  // the node.
  step();
  EXPECT_FALSE(n.activeSelf());
  EXPECT_FALSE(pull.ParCanMove);
}

TEST_F(DriftingThingsTest, AMiniGameIsMadeWhenItsFloorIsShownOnceAndGoesWhenTheFloorIsLeft) {
  eng::Node& cabinet = main().addRoot("Cabinet");
  auto& host = cabinet.addComponent<game::LittleGame>();
  host.game_Obj = "Games/StarCatcher";
  host.thisSceneType = SceneNameType::Floor6;
  // The host has to start before the hub speaks, or it would miss the message that its floor is
  // shown.
  step();
  hub()._LoadSceneDone(SceneNameType::Floor1);  // another floor: nothing
  EXPECT_FALSE(host.go.get());
  hub()._LoadSceneDone(SceneNameType::Floor6);
  ASSERT_TRUE(host.go.get());
  eng::Node* made = host.go.get();
  EXPECT_EQ(made->parent(), &cabinet);
  EXPECT_EQ(cabinet.children().size(), 1u);
  hub()._LoadSceneDone(SceneNameType::Floor6);  // told again: still one game
  EXPECT_EQ(cabinet.children().size(), 1u);
  // Leaving is told by the scene that was last, not by the one arriving, so this is set before the
  // message for SelectRoom.
  game::DontDestory::Instance(rt()).lastSceneName = SceneNameType::Floor6;
  hub()._LoadSceneDone(SceneNameType::SelectRoom);
  // The reference is dead at once, but the node leaves the cabinet's children only with the next
  // frame, hence the step before the second check.
  EXPECT_FALSE(host.go.live());
  step();
  EXPECT_TRUE(cabinet.children().empty());
}

TEST_F(DriftingThingsTest, ATappedStarFliesIntoTheJarScoresAndComesBackWhileSparklesRiseToTheScore) {
  eng::Node& cabinet = main().addRoot("Cabinet");
  cabinet.setPosition({2, 1, 0});
  auto& host = cabinet.addComponent<game::LittleGame>();
  host.game_Obj = "Games/StarCatcher";
  host.thisSceneType = SceneNameType::Floor6;
  step();
  hub()._LoadSceneDone(SceneNameType::Floor6);
  // The game made by the message gets two frames to start before its stars are tapped.
  step(2);
  eng::Node& game = *host.go.get();
  auto& catcher = *game.getComponent<game::StarCatcher>();
  eng::Node& star = *game.find("Star_2");
  eng::Node& jar = *game.find("Jar");
  const glm::vec3 from = star.position();
  Tap(glm::vec2(from));
  step();
  auto& move = *star.getComponent<game::Move_Star>();
  EXPECT_TRUE(move.canMove);
  EXPECT_EQ(catcher.score, 0);
  Tap(glm::vec2(star.position()));  // on its way: a second tap changes nothing
  // The flight time comes from the catcher's own speed and the real distance, so the test holds if
  // the prefab's layout changes. The extra 0.1 s covers the frame of arrival.
  const float flight = glm::distance(from, jar.position()) / catcher.starSpeed;
  stepSeconds(flight + 0.1);
  EXPECT_EQ(catcher.score, 1);
  EXPECT_FALSE(star.activeSelf());
  eng::Node& puff = *game.find("Sparkles");
  EXPECT_TRUE(puff.activeInHierarchy());
  EXPECT_NEAR(glm::distance(puff.position(), jar.position()), 0, 1e-4f);
  EXPECT_GT(puff.getComponent<eng::ParticleSystem>()->particleCount(), 0u);
  stepSeconds(catcher.backSeconds);
  EXPECT_TRUE(star.activeSelf());
  EXPECT_FALSE(move.canMove);
  // Local positions are compared, so the cabinet's offset of (2, 1) does not come into it. L is
  // the lower left corner of the area and R the upper right one.
  const glm::vec3 back = star.localPosition();
  const glm::vec3 l = game.find("BackArea")->find("L")->localPosition(),
                  r = game.find("BackArea")->find("R")->localPosition();
  EXPECT_TRUE(back.x >= l.x && back.x <= r.x && back.y >= l.y && back.y <= r.y) << back.x << "," << back.y;
  stepSeconds(2);  // the sparkles reached the score and are gone
  EXPECT_FALSE(puff.activeSelf());
  // Caught again from where it came back: the score goes on.
  for (const char* other : {"Star_1", "Star_3"})  // it came back clear of the others
    EXPECT_GE(glm::distance(game.find(other)->position(), star.position()), game::StarCatcher::kClearance);
  // The star is tapped where it now stands, since the place it came back to is not fixed
  // beforehand.
  Tap(glm::vec2(star.position()));
  stepSeconds(2);
  EXPECT_EQ(catcher.score, 2);
}

}  // namespace
