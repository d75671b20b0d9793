/*
 * Drives the camera with simulated fingers and checks where it ends up, first for dragging the
 * empty scene (MoveCam), then for holding an item near a screen edge (DragMoveCam). The tests
 * place a finger, move it, and step frames, because touches reach the game objects only when a
 * frame runs. Positions are then read from the camera node and compared with values worked out
 * from the screen's half width of 9.6 world units. Panning depends on the scene announcements sent
 * through MyEvent, so a test shows a floor or raises those events itself before it expects
 * movement.
 */
#include <gtest/gtest.h>

#include "engine/io/Device.h"
#include "game/input/InputFixture.h"
#include "input/DragMoveCam.h"

namespace {

class CameraPanTest : public gametest::InputFixture {
 protected:
  // Puts a panning finger down on empty scene and moves it by `dx` world units (as the reference
  // camera measures) in one frame.
  void PanBy(int finger, float dx) {
    // Starts from where the finger is now, so repeated calls add up; a finger that is not down
    // falls back to the screen centre, where StartPan puts it.
    glm::vec2 at =
        rt().input().findTouch(finger) ? rt().input().findTouch(finger)->position : glm::vec2(960, 540);
    // 100 pixels make one world unit on the 1920x1080 screen, so a `dx` of 0.5 is a 50 pixel move.
    Move(finger, at + glm::vec2(dx * 100, 0));
    step();
  }
  void StartPan(int finger) {
    Down(finger, {960, 540});
    step();
  }
};

TEST_F(CameraPanTest, PullingBeyondTheLeftLimitMeetsResistanceAndSpringsBackInAFifthOfASecond) {
  ShowFloor(0, 60);
  const float L = 9.6f;  // the screen's left edge on "Left"
  ASSERT_NEAR(camX(), L, 1e-4f);
  ASSERT_TRUE(panner().canUse);

  StartPan(1);
  PanBy(1, 0.5f);  // the first pull moves the camera by the whole finger movement
  EXPECT_NEAR(camX(), L - 0.5f, 1e-4f);
  EXPECT_NEAR(panner().moveScale, 0.1f / (0.5f + 1), 1e-6f);
  PanBy(1, 0.5f);  // later ones by 0.1 / (e + smothDis) of it
  // The second pull is scaled by 0.1 / 1.5, which turns 0.5 into about 0.033: the camera goes from
  // 9.1 to about 9.067.
  float x = L - 0.5f - 0.5f * 0.1f / 1.5f;
  EXPECT_NEAR(camX(), x, 1e-4f);
  EXPECT_NEAR(panner().moveScale, 0.1f / (L - x + 1), 1e-6f);
  // Twenty more units of pull in total, far more than the one unit or so the camera may give way,
  // so the limit itself is tested and not just the growing resistance.
  for (int i = 0; i < 20; ++i) PanBy(1, 1);
  EXPECT_GE(camX(), L - panner().smothDis - 1e-4f) << "never beyond smothDis";

  Up(1);
  step();
  EXPECT_EQ(panner().moveScale, 1);
  EXPECT_TRUE(panner().camTween.isActive());
  // About halfway through the spring-back the camera must be on its way but not home; the next
  // 0.12 s take the total past 0.2 s.
  stepSeconds(0.1);
  EXPECT_GT(camX(), x - 0.6f);
  EXPECT_LT(camX(), L - 0.01f);
  stepSeconds(0.12);
  EXPECT_NEAR(camX(), L, 1e-3f);
  EXPECT_FALSE(panner().camTween.isActive());
}

TEST_F(CameraPanTest, ASwipeGlidesOnEightTimesItsLastFrameMovementClampedToTheRange) {
  struct Case {
    float right;     // x of "Right"
    float expected;  // where the glide ends, from the camera x after the swipe
    bool clamped;
  };
  // Both swipes end at 10.1 and would glide 8 * 0.5 = 4 units to 14.1. With "Right" at 200 there
  // is room for that; with it at 21.7 the camera must stop at 21.7 - 9.6 = 12.1, and `expected` is
  // not used.
  for (Case c : {Case{200, 4, false}, Case{9.6f + 9.6f + 2.5f, 0, true}}) {
    SCOPED_TRACE(c.right);
    // A fresh scene for each case: otherwise the second floor would join the first one and the
    // camera would start where the last glide left it.
    Rebuild({1920, 1080});
    ShowFloor(0, c.right);
    const float R = c.right - 9.6f;
    StartPan(1);
    PanBy(1, -0.5f);  // the finger goes left: the camera right
    float afterSwipe = camX();
    EXPECT_NEAR(afterSwipe, 9.6f + 0.5f, 1e-4f);
    EXPECT_NEAR(panner().disBetweenFrame, 0.5f, 1e-5f);
    Up(1);
    step();
    stepSeconds(0.25);
    float end = c.clamped ? R : afterSwipe + c.expected;
    EXPECT_NEAR(camX(), end, 1e-3f);
  }
}

TEST_F(CameraPanTest, TheGlideOfHalfAUnitTakesAFifthOfASecond) {
  ShowFloor(-100, 100);
  StartPan(1);
  PanBy(1, -0.5f);
  // Read before the finger lifts, since the release starts the glide and the end is measured from
  // here.
  float start = camX();
  Up(1);
  step();
  stepSeconds(0.15);
  EXPECT_LT(camX(), start + 4 - 0.01f) << "still gliding";
  stepSeconds(0.07);
  EXPECT_NEAR(camX(), start + 4, 1e-3f);
}

TEST_F(CameraPanTest, AFingerOnTheSceneTakesPanningOverOnlyWhileNothingIsHeld) {
  ShowFloor(-100, 100);
  // The ball's box spans y from -3.5 to -2.5, so the finger StartPan puts at the screen centre
  // misses it and lands on the scene.
  game::TouchItem& item = MakeItem("Ball", {camX(), -3});
  step();
  StartPan(1);
  ASSERT_EQ(panner().fingerID, 1);

  Down(3, {300, 800});  // nothing held: the new finger pans
  step();
  EXPECT_EQ(panner().fingerID, 3);

  Down(2, Screen({camX(), -3}));  // finger 2 holds the ball
  step();
  ASSERT_TRUE(item.touchOn);
  Down(4, {1500, 800});
  step();
  EXPECT_EQ(panner().fingerID, 3) << "a further finger does not take over while an item is held";
  float before = camX();
  // A 300 pixel move would shift the camera by three units if finger 4 were panning, so an
  // unchanged x shows that it is ignored.
  Move(4, {1200, 800});
  step();
  EXPECT_FLOAT_EQ(camX(), before);
}

TEST_F(CameraPanTest, WithoutRangeMarkersPanningStaysOff) {
  eng::Node& room = main().addRoot("SelectRoom");
  game::MyGlobal& global = game::MyGlobal::Instance(rt());
  global.sceneObj = {eng::Ref<eng::Node>(room)};
  global.ActiveScene_Enum = game::SceneNameType::SelectRoom;
  game::MyEvent::Instance(rt())._LoadSceneDone(game::SceneNameType::SelectRoom);
  // The closing event is raised as well, so that panning is off for want of "Left" and "Right" and
  // not because a loading screen is still up.
  game::MyEvent::Instance(rt())._CloseLoading(game::SceneNameType::SelectRoom);
  step();
  EXPECT_FALSE(panner().canUse);
  float before = camX();
  StartPan(1);
  PanBy(1, 2);
  Up(1);
  step(10);
  EXPECT_FLOAT_EQ(camX(), before);
}

TEST_F(CameraPanTest, TheCameraHeightFollowsThePathBetweenItsPoints) {
  eng::Node& floor = ShowFloor(-100, 100);
  eng::Node& path = floor.addChild("CamPath");
  const glm::vec2 points[] = {{0, 0}, {10, 2}, {20, -2}};
  for (glm::vec2 p : points) path.addChild("P").setPosition(glm::vec3(p, 0));
  panner().setCamPath_Tf(&path);
  ASSERT_EQ(panner().camPathPoints.size(), 3u);
  // The height 0.7 differs from the heights expected on the path, which makes the fallback to the
  // camera's own height recognisable.
  camNode().setPosition({5, 0.7f, -10});

  struct Case {
    float x, y;
  };
  // Heights are interpolated linearly between neighbouring points: 12.5 lies a quarter of the way
  // from (10, 2) to (20, -2), giving 2 - 4 * 0.25 = 1. The last point still belongs to the path,
  // while x = 0, the first one, counts as off it, as the loop after this shows; just beyond it at
  // 0.0001 the path applies.
  for (Case c : {Case{5, 1}, Case{10, 2}, Case{12.5f, 1}, Case{20, -2}, Case{0.0001f, 0.00002f}})
    EXPECT_NEAR(panner().GetYPosInLine(c.x), c.y, 1e-4f) << c.x;
  // Off the path's ends the camera keeps its height.
  for (float x : {-3.0f, 0.0f, 25.0f}) EXPECT_NEAR(panner().GetYPosInLine(x), 0.7f, 1e-6f) << x;

  panner().setCamPath_Tf(nullptr);
  EXPECT_TRUE(panner().camPathPoints.empty());
  EXPECT_NEAR(panner().GetYPosInLine(12.5f), 0.7f, 1e-6f);
}

// Panning stops when the loading screen shows (a drag on the touch blocker would move the camera behind
// it), the new floor's path comes with the new scene, and panning resumes when the screen closes.
TEST_F(CameraPanTest, ASceneSwitchPicksUpTheFloorsCameraPathAndPansOnlyOnceTheScreenCloses) {
  eng::Node& floor = main().addRoot("Floor2");
  floor.addChild("Left").setPosition({0, 0, 0});
  eng::Node& path = floor.addChild("CamPath");
  path.addChild("A").setPosition({-50, 1, 0});
  path.addChild("B").setPosition({50, 1, 0});
  game::MyGlobal& global = game::MyGlobal::Instance(rt());
  global.sceneObj = {eng::Ref<eng::Node>(floor)};
  global.ActiveScene_Enum = game::SceneNameType::Floor2;
  game::MyEvent& hub = game::MyEvent::Instance(rt());
  StartPan(1);
  hub._StartLoadingScene();
  EXPECT_FALSE(panner().canUse);
  EXPECT_EQ(panner().fingerID, -1) << "the panning finger is let go";
  float before = camX();
  // The finger is still down for the input and keeps moving, but the panner must not pick it up
  // again.
  PanBy(1, 2);
  EXPECT_FLOAT_EQ(camX(), before);
  Up(1);
  hub._LoadSceneDone(game::SceneNameType::Floor2);
  step();
  EXPECT_EQ(panner().camPath_Tf(), &path);
  EXPECT_EQ(panner().camPathPoints.size(), 2u);
  EXPECT_FALSE(panner().canUse);
  hub._CloseLoading(game::SceneNameType::Floor2);
  EXPECT_TRUE(panner().canUse);
}

class DragMoveCamTest : public gametest::InputFixture {};

TEST_F(DragMoveCamTest, OnA1080WideScreenAnItemAtTheRightEdgePansAFixedStepPerFrameUpToTheMarker) {
  Rebuild({1080, 720});
  // The edge areas are an eighth of the width on either side: 1080 / 8 = 135, and 1080 - 135 =
  // 945.
  EXPECT_EQ(frame().centerX_S, 540);
  EXPECT_EQ(frame().left_Area_S, 135);
  EXPECT_EQ(frame().right_Area_S, 945);

  ShowFloor(0, 20);
  const float half = game::SceneProperty::Instance(rt()).HalfScreenWidth_World();
  game::TouchItem& item = MakeItem("Car", {camX(), 0});
  auto& edge = item.node().addComponent<game::DragMoveCam>();
  step();
  Down(1, Screen({camX(), 0}));
  step();
  // Both flags are set by hand here, as this bare item has no item kind to set them on pick-up.
  item.canMove = true;
  edge.canMove = true;
  Move(1, {1080, 360});

  std::vector<float> steps;
  float last = camX();
  for (int i = 0; i < 60; ++i) {
    step();
    steps.push_back(camX() - last);
    last = camX();
  }
  ASSERT_GT(steps.size(), 3u);
  // The step is the distance past the threshold over half the screen width, plus 0.1: (1080 - 945)
  // / 540 + 0.1 = 0.35.
  EXPECT_NEAR(steps[1], 0.35f, 1e-4f);
  int moving = 0;
  for (float s : steps) {
    EXPECT_TRUE(std::abs(s) < 1e-5f || std::abs(s - 0.35f) < 1e-4f) << s;
    moving += s > 0;
  }
  EXPECT_GT(moving, 5);
  float visibleRight = last + half;
  EXPECT_GE(visibleRight, 20 - 1e-3f) << "pans until the visible edge reaches \"Right\"";
  // Steps are whole, never shortened at the end, so the visible edge may pass the marker by up to
  // one step.
  EXPECT_LT(visibleRight, 20 + 0.35f + 1e-3f);
}

TEST_F(DragMoveCamTest, AnItemInTheMiddleOfTheScreenDoesNotPan) {
  ShowFloor(-50, 50);
  camNode().setPosition({0, 0, -10});  // room to pan both ways
  game::TouchItem& item = MakeItem("Car", {camX(), 0});
  auto& edge = item.node().addComponent<game::DragMoveCam>();
  step();
  Down(1, Screen({camX(), 0}));
  step();
  item.canMove = edge.canMove = true;
  float before = camX();
  Move(1, {1500, 540});  // inside the right threshold of 1680
  step(5);
  EXPECT_FLOAT_EQ(camX(), before);
  Move(1, {100, 540});  // inside the left one of 240
  step();
  // The same rule to the left: 140 pixels past the threshold give 140 / 960 + 0.1, about 0.246
  // units in one frame.
  EXPECT_NEAR(camX() - before, -((240 - 100) / 960.0f + 0.1f), 1e-4f);
}

}  // namespace
