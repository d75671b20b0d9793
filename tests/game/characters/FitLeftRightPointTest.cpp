/*
 * Checks how a floor's Left and Right markers and the camera pull adapt to the screen width.
 * floorWith builds the root with both markers before it adds the fitter, and one frame then lets
 * the fitter do its work. The tests read the result from the marker positions and from the
 * panner's smothDis, which also has to follow the floor being switched off and on.
 */
#include <gtest/gtest.h>

#include "characters/CharacterPoint.h"
#include "engine/scene/Node.h"
#include "game/input/InputFixture.h"
#include "input/SceneProperty.h"

namespace {

class FitLeftRightPointTest : public gametest::InputFixture {
 protected:
  // A floor root with its "Left" and "Right" markers and the fitter on it.
  game::FitLeftRightPoint& floorWith(float leftX, float rightX) {
    eng::Node& root = main().addRoot("Narrow");
    root.addChild("Left").setPosition({leftX, 0, 0});
    root.addChild("Right").setPosition({rightX, -4.8f, 0});
    return root.addComponent<game::FitLeftRightPoint>();
  }
};

TEST_F(FitLeftRightPointTest, ANarrowFloorGetsItsMarkersAtTheScreenEdgesAndLittleCameraPullUntilItIsLeft) {
  const float half = game::SceneProperty::Instance(rt()).HalfScreenWidth_World();
  ASSERT_GT(half, 1);
  // These markers span half + 1, which is less than the screen's 2 * half only if half is above 1;
  // hence the assertion before it.
  game::FitLeftRightPoint& fit = floorWith(-2, half - 1);
  step();
  EXPECT_TRUE(fit.isInit);
  EXPECT_FLOAT_EQ(fit.node().find("Left")->position().x, -half);
  EXPECT_FLOAT_EQ(fit.node().find("Right")->position().x, half);
  EXPECT_FLOAT_EQ(fit.node().find("Right")->position().y, -4.8f);
  EXPECT_FLOAT_EQ(panner().smothDis, 0.1f);

  // No frame runs between these switches and the checks, so the pull has to change within
  // setActive itself.
  fit.node().setActive(false);  // another floor is shown
  EXPECT_FLOAT_EQ(panner().smothDis, 1);
  fit.node().setActive(true);
  EXPECT_FLOAT_EQ(panner().smothDis, 0.1f);
}

TEST_F(FitLeftRightPointTest, AFloorWiderThanTheScreenKeepsItsMarkersAndFullCameraPull) {
  const float half = game::SceneProperty::Instance(rt()).HalfScreenWidth_World();
  game::FitLeftRightPoint& fit = floorWith(1.2f, 78);
  step();
  EXPECT_FLOAT_EQ(fit.node().find("Left")->position().x, 1.2f);
  EXPECT_FLOAT_EQ(fit.node().find("Right")->position().x, 78);
  EXPECT_FLOAT_EQ(fit.camSmothDis, 1);
  EXPECT_FLOAT_EQ(panner().smothDis, 1);
  EXPECT_LT(half, 78);
}

}  // namespace
