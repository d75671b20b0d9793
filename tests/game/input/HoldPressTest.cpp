#include <gtest/gtest.h>

#include "input/HoldPress.h"

namespace {

using game::HoldPress;
constexpr float kFrame = 1 / 60.f;

// Holds finger 0 for `frames` frames of 1/60 s; returns in which frame (1-based) it fired, or 0.
int HoldFrames(HoldPress& hold, int frames) {
  int firedAt = 0;
  for (int i = 1; i <= frames; ++i)
    if (hold.Advance(kFrame) && firedAt == 0) firedAt = i;
  return firedAt;
}

TEST(HoldPressTest, FiresOnlyOnceHeldTwoSeconds) {
  struct Case {
    const char* what;
    int frames;
    bool fires;
  };
  for (const Case& c : {Case{"1.9 s", 114, false}, Case{"a hair under 2 s", 119, false},
                        Case{"2 s", 120, true}, Case{"10 s", 600, true}}) {
    SCOPED_TRACE(c.what);
    HoldPress hold;
    hold.Press(0);
    const int firedAt = HoldFrames(hold, c.frames);
    EXPECT_EQ(firedAt, c.fires ? 120 : 0);  // once, and in the frame the 2 s are full
    // A release after a complete hold is no short tap; one before it is.
    EXPECT_EQ(hold.Release(0), !c.fires);
  }
}

TEST(HoldPressTest, AFingerThatSlidesOffHasLetGoEvenIfItComesBack) {
  HoldPress hold;
  hold.Press(0);
  EXPECT_EQ(HoldFrames(hold, 60), 0);
  hold.Over(0, false);
  hold.Over(0, true);
  EXPECT_FALSE(hold.Held());
  EXPECT_EQ(HoldFrames(hold, 120), 0);
  EXPECT_FALSE(hold.Release(0)) << "lifted away from the switch: no hint either";
}

TEST(HoldPressTest, OnlyTheFirstFingerHolds) {
  HoldPress hold;
  hold.Press(0);
  hold.Press(1);  // a second finger does not restart the hold
  EXPECT_EQ(HoldFrames(hold, 60), 0);
  EXPECT_FALSE(hold.Release(1));
  EXPECT_TRUE(hold.Held());
  EXPECT_EQ(HoldFrames(hold, 60), 60);
  // Each press starts from nothing.
  EXPECT_FALSE(hold.Release(0));
  hold.Press(1);
  EXPECT_FLOAT_EQ(hold.Progress(), 0);
  EXPECT_EQ(HoldFrames(hold, 119), 0);
}

}  // namespace
