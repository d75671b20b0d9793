/*
 * Plays finger presses against colliders in a scene to check MyCollButton's down, up and click
 * events and DragRotate's turning. Input goes in through the fixture's Down, Move and Up, and a
 * step must follow before its effect is checked. The button tests compare a log in which the order
 * of events counts; the lever tests read the node's z angle and whether the floor panner may be
 * used.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "game/input/InputFixture.h"
#include "input/DragRotate.h"
#include "input/MyCollButton.h"

namespace {

using Log = std::vector<std::string>;

class MyCollButtonTest : public gametest::InputFixture {
 protected:
  // The handlers hold the log by reference, so it must outlive every press on the button.
  game::MyCollButton& MakeButton(Log& log) {
    eng::Node& n = main().addRoot("Lamp");
    n.addComponent<eng::BoxCollider>().size = {2, 2, 1};
    auto& button = n.addComponent<game::MyCollButton>();
    button.OnMouseDown_.add([&log] { log.push_back("down"); });
    button.OnMouseUp_.add([&log] { log.push_back("up"); });
    button.OnMouseClick.add([&log] { log.push_back("click"); });
    step();
    return button;
  }
  // Press, move and release each get a frame of their own, so the button meets them one after
  // another.
  void Press(int finger, glm::vec2 from, glm::vec2 to) {
    Down(finger, Screen(from));
    step();
    Move(finger, Screen(to));
    step();
    Up(finger);
    step(2);
  }
};

TEST_F(MyCollButtonTest, ATapIsAPressAndReleaseCloserThanCanClickDis) {
  struct Case {
    float apart;
    Log expected;
  };
  // The two distances lie on either side of the default canClickDis.
  for (const Case& c : {Case{0.2f, {"down", "up", "click"}}, Case{0.4f, {"down", "up"}}}) {
    SCOPED_TRACE(c.apart);
    Rebuild({1920, 1080});
    Log log;
    game::MyCollButton& button = MakeButton(log);
    Press(1, {0, 0}, {c.apart, 0});
    EXPECT_EQ(log, c.expected);
    // Only the tap has three entries; its click position is where the finger was let go, 0.2, not
    // where it came down.
    if (c.expected.size() == 3) {
      EXPECT_NEAR(button.clickPos_W.x, c.apart, 1e-4f);
    }
  }
}

TEST_F(MyCollButtonTest, WithCanClickClearOnlyTheReleaseIsHeard) {
  Log log;
  game::MyCollButton& button = MakeButton(log);
  button.canClick = false;
  Press(1, {0, 0}, {0, 0});
  EXPECT_EQ(log, (Log{"up"}));
}

TEST_F(MyCollButtonTest, OneFingerAtATimeWorksIt) {
  Log log;
  MakeButton(log);
  Down(1, Screen({0, 0}));
  step();
  // Also on the 2 x 2 collider, so it is the first finger's hold, not a miss, that keeps this one
  // out of the log.
  Down(2, Screen({0.5f, 0}));
  step();
  Up(2);
  step(2);
  EXPECT_EQ(log, (Log{"down"}));
  Up(1);
  step(2);
  EXPECT_EQ(log, (Log{"down", "up", "click"}));
}

class DragRotateTest : public gametest::InputFixture {};

TEST_F(DragRotateTest, ALeverStopsAtItsLimitsAndLetsPanningBackOnWhenReleased) {
  ShowFloor(-50, 50);
  eng::Node& lever = main().addRoot("Lever");
  lever.setPosition({camX(), 0, 0});
  lever.addComponent<eng::BoxCollider>().size = {3, 3, 1};
  auto& rotate = lever.addComponent<game::DragRotate>();
  rotate.leftRotate = -30;
  rotate.rightRotate = 30;
  int steps = 0;
  rotate.OnDragRotate = [&steps] { ++steps; };
  step();

  glm::vec2 pivot(camX(), 0);
  // A point one unit from the pivot, inside the 3 x 3 collider.
  auto fingerAt = [&](float degrees) {
    float r = glm::radians(degrees);
    return Screen(pivot + glm::vec2(std::cos(r), std::sin(r)));
  };
  // Gives a signed angle to compare with -30; limits of a full turn cut nothing off.
  auto zAngle = [&] { return game::DragRotate::ClampAngle(lever.localEuler().z, -360, 360); };

  Down(1, fingerAt(0));
  step();
  EXPECT_FALSE(panner().canUse);
  // The limit of 30 is reached at the third of these twelve moves; the rest must not turn the
  // lever further.
  for (int a = 10; a <= 120; a += 10) {  // a third of a turn one way
    Move(1, fingerAt(float(a)));
    step();
  }
  EXPECT_NEAR(zAngle(), 30, 1e-3f);
  for (int a = 110; a >= -120; a -= 10) {  // and far round the other way
    Move(1, fingerAt(float(a)));
    step();
  }
  EXPECT_NEAR(zAngle(), -30, 1e-3f);
  EXPECT_GT(steps, 10);
  // Resting against a limit doesn't end the drag: panning stays off until the finger lifts.
  EXPECT_FALSE(panner().canUse);

  Up(1);
  step(2);
  EXPECT_TRUE(panner().canUse);
}

TEST_F(DragRotateTest, ALeverWithoutLimitsFollowsTheFingerRound) {
  eng::Node& knob = main().addRoot("Knob");
  knob.addComponent<eng::BoxCollider>().size = {3, 3, 1};
  auto& rotate = knob.addComponent<game::DragRotate>();
  step();
  Down(1, Screen({1, 0}));
  step();
  for (int a = 10; a <= 90; a += 10) {
    Move(1, Screen({std::cos(glm::radians(float(a))), std::sin(glm::radians(float(a)))}));
    step();
  }
  EXPECT_NEAR(knob.localEuler().z, 90, 1e-2f);
  // Switched in mid-drag. From the top of the circle, left is the way the finger was already
  // going, so without reverse the angle would pass 90.
  rotate.reverse = true;
  Move(1, Screen({0, 1}) + glm::vec2(-17, -2));  // a little further round: turns back instead
  step();
  EXPECT_LT(knob.localEuler().z, 90);
  Up(1);
  step();
}

}  // namespace
