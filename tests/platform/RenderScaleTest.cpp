// The automatic render scale: down while frames run over their budget, never below the lowest, back up
// (after a while) once they keep up, and not at all when turned off.
#include <gtest/gtest.h>

#include "platform/sdl/RenderScale.h"

namespace {

using platform::RenderScale;

void frames(RenderScale& scale, size_t count, double ms) {
  for (size_t i = 0; i < count; ++i) scale.frameTook(ms);
}

TEST(RenderScaleTest, StepsDownToTheLowestWhileSlowAndBackUpWhenFast) {
  RenderScale scale(16.7);
  frames(scale, RenderScale::kWindow * 10, 16.0);  // keeping up: drawn at the full resolution
  EXPECT_EQ(scale.scale(), 1.0f);
  frames(scale, RenderScale::kWindow, 40.0);
  EXPECT_NEAR(scale.scale(), 0.9f, 1e-4);
  frames(scale, RenderScale::kWindow * 20, 40.0);
  EXPECT_NEAR(scale.scale(), RenderScale::kLowest, 1e-4);

  // Fast again: it climbs back a step at a time, each after a wait, to 1 (the frame drawn straight).
  frames(scale, RenderScale::kWindow, 8.0);
  EXPECT_NEAR(scale.scale(), RenderScale::kLowest + RenderScale::kStep, 1e-4);
  frames(scale, RenderScale::kFirstProbe - RenderScale::kWindow, 8.0);
  EXPECT_NEAR(scale.scale(), RenderScale::kLowest + RenderScale::kStep, 1e-4);
  frames(scale, RenderScale::kFirstProbe * 5, 8.0);
  EXPECT_EQ(scale.scale(), 1.0f);
}

TEST(RenderScaleTest, AStepUpThatDoesNotHoldWaitsLongerBeforeTheNext) {
  RenderScale scale(16.7);
  frames(scale, RenderScale::kWindow * 5, 40.0);
  ASSERT_NEAR(scale.scale(), RenderScale::kLowest, 1e-4);
  // Fine at the lowest, too slow one step above: the first try comes after kFirstProbe frames...
  auto play = [&](size_t count) {
    size_t ups = 0;
    for (size_t i = 0; i < count; ++i) {
      float before = scale.scale();
      scale.frameTook(scale.scale() > RenderScale::kLowest + 1e-3f ? 30.0 : 12.0);
      ups += scale.scale() > before;
    }
    return ups;
  };
  size_t first = play(RenderScale::kFirstProbe * 4);
  size_t later = play(RenderScale::kFirstProbe * 4);
  EXPECT_GE(first, 2u);
  EXPECT_LT(later, first);
  EXPECT_GE(scale.scale(), RenderScale::kLowest - 1e-4f);
}

TEST(RenderScaleTest, TurnedOffItStaysAtTheFullResolution) {
  RenderScale scale(16.7, false);
  frames(scale, RenderScale::kWindow * 10, 100.0);
  EXPECT_EQ(scale.scale(), 1.0f);
  scale.setEnabled(true);
  frames(scale, RenderScale::kWindow, 100.0);
  EXPECT_LT(scale.scale(), 1.0f);
  scale.setEnabled(false);
  EXPECT_EQ(scale.scale(), 1.0f);
}

}  // namespace
