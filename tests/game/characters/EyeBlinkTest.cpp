#include <gtest/gtest.h>

#include <vector>

#include "characters/EyeBlink.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/foundation/GameFixture.h"

namespace {

class EyeBlinkTest : public gametest::GameFixture {};

// Over a minute the eyes close again and again, each time for 0.2 s; between two blinks they stay open
// 0.2 s (a double blink) or 2.2 to 4.2 s, and a double blink is neither always nor never taken.
TEST_F(EyeBlinkTest, EyesCloseForAFifthOfASecondEveryTwoToFourSecondsSometimesTwiceInARow) {
  eng::Node& eyes = main().addRoot("Eyes");
  auto& sprite = eyes.addComponent<eng::SpriteRenderer>();
  sprite.sprite = "Characters/mao/mao_eye_open";
  auto& blink = eyes.addComponent<game::EyeBlink>();
  blink.eye_SR = &sprite;
  blink.closeEye_Spr = "Characters/mao/mao_eye_closed";
  step();
  EXPECT_EQ(blink.openEye_Spr, "Characters/mao/mao_eye_open");

  const double dt = 1.0 / 60;
  std::vector<double> closedFor, openFor;
  bool closed = false;
  double since = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    step();
    since += dt;
    const bool nowClosed = sprite.sprite == blink.closeEye_Spr;
    if (!nowClosed) {
      EXPECT_EQ(sprite.sprite, blink.openEye_Spr);
    }
    if (nowClosed != closed) {
      (closed ? closedFor : openFor).push_back(since);
      closed = nowClosed;
      since = 0;
    }
  }
  ASSERT_GE(closedFor.size(), 10u);
  for (double s : closedFor) EXPECT_NEAR(s, 0.2, 0.03);
  int doubles = 0;
  for (size_t i = 1; i < openFor.size(); ++i) {  // the first stretch began before the clock
    if (openFor[i] < 0.3) {
      EXPECT_NEAR(openFor[i], 0.2, 0.03);
      ++doubles;
    } else {
      EXPECT_GE(openFor[i], 2.2 - 0.03);
      EXPECT_LE(openFor[i], 4.2 + 0.03);
    }
  }
  EXPECT_GT(doubles, 0);
  EXPECT_LT(doubles, int(openFor.size()) - 1);
}

}  // namespace
