#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/vessels/VesselFixture.h"
#include "vessels/WaterVessel.h"

namespace {

using game::_MyTitleEnum;
using game::WaterVessel;

class WaterVesselTest : public gametest::VesselFixture {
 protected:
  // A pool whose surface line runs at y 0, from x -2 to 2.
  WaterVessel& pool =
      addVessel<WaterVessel>("Pool", {0, 0, 0}, _MyTitleEnum::rock, {4, 1.5f}, {{-2, 0}, {2, 0}});

  WaterVesselTest() {
    pool.maskColor = {0.6f, 0.8f, 1, 1};
    pool.blendAlpha = 0.5f;
  }
  float y(game::Goods& g) const { return g.node().position().y; }
  // The lowest and highest height over the next `seconds`.
  std::pair<float, float> range(game::Goods& g, double seconds) {
    float lo = y(g), hi = y(g);
    double end = rt().time().time + seconds;
    while (rt().time().time < end) {
      step();
      lo = std::min(lo, y(g));
      hi = std::max(hi, y(g));
    }
    return {lo, hi};
  }
};

// Any item but a character sinks by 0.6 of its height (at most 0.8) and then bobs up by 0.1 of its
// height (at most 0.1), over and over.
struct Floating {
  float height, sink, bob;
};

class WaterFloating : public WaterVesselTest, public ::testing::WithParamInterface<Floating> {};

TEST_P(WaterFloating, SinksByItsShareOfHeightThenBobs) {
  const Floating f = GetParam();
  auto& cup = addItem("Cup", {0.5f, 1, 0}, {0.5f, f.height});
  step();
  pool.InVessel(cup, {0.5f, 1, 0});
  stepSeconds(0.25);  // onto the surface: sqrt(1) * 0.5 * 0.4 = 0.2 s
  stepSeconds(0.5);   // sunk
  EXPECT_NEAR(y(cup), -f.sink, 0.02);
  auto [lo, hi] = range(cup, 2.1);
  EXPECT_NEAR(lo, -f.sink, 0.01);
  EXPECT_NEAR(hi, -f.sink + f.bob, 0.01);
}

INSTANTIATE_TEST_SUITE_P(ByHeight, WaterFloating,
                         ::testing::Values(Floating{0.5f, 0.3f, 0.05f}, Floating{2.0f, 0.8f, 0.1f},
                                           Floating{1.0f, 0.6f, 0.1f}));

TEST_F(WaterVesselTest, WhatLiesInTheWaterIsTintedBelowTheSurfaceAndPlainAgainWhenTakenOut) {
  auto& duck = addItem("Duck", {0.5f, 1, 0});
  auto& eye = duck.node().addChild("Eye").addComponent<eng::SpriteRenderer>();
  step();
  pool.InVessel(duck, {0.5f, 1, 0});
  auto* body = duck.node().getComponent<eng::SpriteRenderer>();
  EXPECT_EQ(body->material, WaterVessel::SpriteDefaultMat());  // still falling onto the surface
  stepSeconds(0.3);
  for (eng::SpriteRenderer* sr : {body, &eye}) {
    EXPECT_EQ(sr->material, WaterVessel::WaterMat());
    EXPECT_EQ(sr->getFloat("_IfMask"), 1);
    EXPECT_NEAR(sr->getFloat("_MaskThreshold"), 0, 1e-5);
    EXPECT_EQ(sr->getFloat("_AlphaFactor"), 0.5f);
    EXPECT_EQ(sr->getColor("_MaskColor"), eng::Color(0.6f, 0.8f, 1, 1));
  }
  pickUp(duck);
  EXPECT_EQ(body->material, WaterVessel::SpriteDefaultMat());
  EXPECT_EQ(eye.material, WaterVessel::SpriteDefaultMat());
  stepSeconds(3);
  EXPECT_EQ(body->material, WaterVessel::SpriteDefaultMat());  // no bob keeps it moving
}

TEST_F(WaterVesselTest, MovesOntoTheSurfaceFasterTheCloserItIs) {
  auto& high = addItem("High", {1.5f, 4, 0});
  step();
  pool.InVessel(high, {1.5f, 4, 0});
  stepSeconds(0.2);  // sqrt(4) * 0.2 = 0.4 s to the surface
  EXPECT_GT(y(high), 0.3f);
  stepSeconds(0.22);
  EXPECT_LT(y(high), 0.05f);
}

}  // namespace
