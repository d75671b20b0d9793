/*
 * Checks how touches are handed to items: which finger holds which item, what events the item
 * raises, and when it is let go. Fingers go into the simulated input, a frame is stepped, and the
 * result shows in the item's FingerID and touchOn, in TouchFrame's counts and in a log shared by
 * the items of a test. The log keeps the order of events across items, so one comparison covers
 * both order and absence. A held item has its finger's id, and -1 means that nothing holds it.
 */
#include <gtest/gtest.h>

#include <random>

#include "game/input/InputFixture.h"

namespace {

using Log = std::vector<std::string>;

class TouchDispatchTest : public gametest::InputFixture {};

TEST_F(TouchDispatchTest, ATapRaisesDownUpAndClickInOrderAndADragNoClick) {
  Log log;
  game::TouchItem& tapped = MakeItem("Cup", {-3, 0}, &log);
  MakeItem("Bun", {3, 0}, &log);
  step();

  Down(1, Screen({-3, 0}));
  step();
  EXPECT_TRUE(tapped.touchOn);
  EXPECT_EQ(tapped.FingerID, 1);
  Up(1);
  step(2);
  EXPECT_EQ(log, (Log{"Cup:down", "Cup:up", "Cup:click"}));
  EXPECT_EQ(tapped.FingerID, -1);
  EXPECT_FALSE(tapped.touchOn);

  log.clear();
  Down(2, Screen({3, 0}));
  step();
  Move(2, Screen({3.5f, 0.5f}));
  step();
  Move(2, Screen({3, 0}));  // back where it began: still a drag, it moved on the way
  step();
  // The last move is only 2 pixels and ends next to the starting point, so neither the final
  // frame's movement nor the distance from the start gives the drag away.
  Move(2, Screen({3.02f, 0}));
  step();
  Up(2);
  step(2);
  EXPECT_EQ(log, (Log{"Bun:down", "Bun:up"}));
  EXPECT_EQ(frame().fingerCount, 0);
}

TEST_F(TouchDispatchTest, TwoFingersHoldTwoItemsAndASecondFingerOnAHeldItemDoesNothing) {
  Log log;
  game::TouchItem& a = MakeItem("A", {-3, 0}, &log);
  game::TouchItem& b = MakeItem("B", {3, 0}, &log);
  step();

  Down(1, Screen({-3, 0}));
  Down(2, Screen({3, 0}));
  step();
  Down(3, Screen({-3.2f, 0.1f}));  // onto A, which finger 1 holds
  step();
  EXPECT_EQ(a.FingerID, 1);
  EXPECT_EQ(b.FingerID, 2);
  // Three fingers are down, but the count covers those holding an item, so finger 3 is left out.
  EXPECT_EQ(frame().fingerCount, 2);
  EXPECT_EQ(log, (Log{"A:down", "B:down"}));
  EXPECT_EQ(panner().fingerID, -1);  // the finger on a held item does not pan either

  Up(3);  // lifting it lets go of nothing
  step(2);
  EXPECT_EQ(a.FingerID, 1);
  Up(1);
  step();
  EXPECT_EQ(a.FingerID, -1);
  EXPECT_EQ(b.FingerID, 2);
  EXPECT_EQ(frame().fingerCount, 1);
}

TEST_F(TouchDispatchTest, ACancelledHoldIsLetGoWithoutClickOnceTheLastFingerIsUp) {
  Log log;
  game::TouchItem& item = MakeItem("Hat", {0, 0}, &log);
  step();
  Down(1, Screen({0, 0}));
  Down(2, Screen({5, 3}));  // on the scene
  step();
  Cancel(1);
  step(2);
  EXPECT_TRUE(item.touchOn) << "a cancelled touch keeps its item while another finger is down";

  // Lifting finger 2, which never touched the hat, is what releases it; the log then shows an up
  // without a click.
  Up(2);
  step(2);
  EXPECT_FALSE(item.touchOn);
  EXPECT_EQ(item.FingerID, -1);
  EXPECT_EQ(frame().fingerCount, 0);
  EXPECT_EQ(log, (Log{"Hat:down", "Hat:up"}));
}

TEST_F(TouchDispatchTest, SwitchingPickingOffLetsGoOfHeldItemsAndPicksNothing) {
  Log log;
  game::TouchItem& held = MakeItem("Held", {-2, 0}, &log);
  game::TouchItem& other = MakeItem("Other", {2, 0}, &log);
  step();
  Down(1, Screen({-2, 0}));
  step();

  // Finger 1 stays down throughout, so the release comes from the switch alone and raises up but
  // no click.
  frame().SetTouchItemCanUse(false);
  step();
  EXPECT_FALSE(held.touchOn);
  EXPECT_EQ(frame().touchCount, 0);
  Down(2, Screen({2, 0}));
  step();
  EXPECT_FALSE(other.touchOn);
  EXPECT_EQ(log, (Log{"Held:down", "Held:up"}));
  EXPECT_EQ(frame().fingerCount, 0);
}

TEST_F(TouchDispatchTest, AHeldItemFollowsItsFingerWithItsOffset) {
  game::TouchItem& item = MakeItem("Toy", {0, 0});
  item.offset = {0, 0.2f, 0};
  step();
  Down(4, Screen({0, 0}));
  step();
  item.canMove = true;  // the item kinds set it on pick-up
  Move(4, Screen({2, 1}));
  step();
  EXPECT_NEAR(item.node().position().x, 2, 1e-4f);
  // The finger's height of 1 plus the offset of 0.2; touchPos stays the raw pixel position of the
  // finger.
  EXPECT_NEAR(item.node().position().y, 1.2f, 1e-4f);
  EXPECT_NEAR(item.touchPos_W.x, 2, 1e-4f);
  EXPECT_EQ(item.touchPos, Screen({2, 1}));
}

// Ten fingers at once, some cancelled, some off the screen, items switched off or destroyed while
// held: afterwards nothing is held and the count is back to zero.
TEST_F(TouchDispatchTest, TenFingersWithCancelsAndItemsGoingAwayLeaveNothingHeld) {
  // Weak handles are needed because two of the items are destroyed during the run; the final loop
  // skips those whose handle has become null.
  std::vector<eng::Ref<game::TouchItem>> items;
  for (int i = 0; i < 8; ++i) items.emplace_back(MakeItem("Item" + std::to_string(i), {-8.0f + 2 * i, 0}));
  step();
  // A fixed seed repeats the same sequence from run to run, so a failure can be reproduced.
  std::mt19937 random(7);
  // The ranges reach past the 1920x1080 screen on every side, so some touches land outside it.
  std::uniform_real_distribution<float> x(-200, 2100), y(-100, 1200);
  for (int round = 0; round < 30; ++round) {
    for (int f = 0; f < 10; ++f) {
      // The choice ignores the finger's state, so a finger may go down twice or be lifted without
      // being down, and such sequences must not leave a hold behind either.
      switch (random() % 5) {
        case 0:
          // Fingers 0 to 5 aim at the item of the same number, which makes holds frequent; the
          // other four land at random points.
          Down(f, f < 6 ? Screen({-8.0f + 2 * (f % 8), 0}) : glm::vec2(x(random), y(random)));
          break;
        case 1:
          Move(f, {x(random), y(random)});
          break;
        case 2:
          Up(f);
          break;
        case 3:
          Cancel(f);
          break;
        default:
          break;
      }
    }
    // Three ways for an item to go away: its node is switched off, its node is destroyed, or only
    // the component is destroyed while the node stays.
    if (round == 10) items[0]->node().setActive(false);
    if (round == 12) rt().destroy(items[1]->node());
    if (round == 14) rt().destroy(*items[2]);
    step();
  }
  for (int f = 0; f < 10; ++f) Up(f);
  step(3);
  EXPECT_EQ(frame().fingerCount, 0);
  for (auto& ref : items)
    if (game::TouchItem* item = ref.get()) {
      EXPECT_FALSE(item->touchOn) << item->node().name();
      EXPECT_EQ(item->FingerID, -1) << item->node().name();
    }
  EXPECT_EQ(panner().fingerID, -1);
}

}  // namespace
