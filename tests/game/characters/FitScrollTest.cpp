#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/FitScroll.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GameFixture.h"
#include "vessels/Goods.h"

namespace {

// A row of three dolls, 1.6 wide with gaps of 0.2 between them (spacing 0.1 on each side), and a
// 2-wide one joining and leaving between the first two.
class FitScrollTest : public gametest::GameFixture {
 protected:
  FitScrollTest() {
    eng::Node& content = main().addRoot("ScrollRange");
    content.addComponent<eng::RectTransform>().setSize({5.6f, 2.4f});
    for (int i = 0; i < 3; ++i)
      row.push_back(&addDoll(content, "D" + std::to_string(i), 1.6f, -1.8f + 1.8f * i));
    fit = &content.addComponent<game::FitScroll>();
    step();
  }

  eng::Node& addDoll(eng::Node& content, const std::string& name, float width, float x) {
    eng::Node& n = content.addChild(name);
    auto& rect = n.addComponent<eng::RectTransform>();
    rect.setSize({width, 2.4f});
    rect.setAnchoredPosition({x, 0});
    n.addComponent<game::Goods>().endPos = {x, 0};
    return n;
  }

  static float x(eng::Node& n) { return n.getComponent<eng::RectTransform>()->anchoredPosition.x; }
  float width() { return fit->node().getComponent<eng::RectTransform>()->size().x; }

  std::vector<eng::Node*> row;
  game::FitScroll* fit = nullptr;
};

TEST_F(FitScrollTest, TheRowStartsCentredWithEvenGapsAndSizedToItsDolls) {
  EXPECT_NEAR(x(*row[0]), -1.8f, 1e-4);
  EXPECT_NEAR(x(*row[1]), 0, 1e-4);
  EXPECT_NEAR(x(*row[2]), 1.8f, 1e-4);
  EXPECT_NEAR(width(), 3 * 1.6f + 0.2f * 4, 1e-4);  // each doll's width and 2 x 0.1, plus the ends
}

TEST_F(FitScrollTest, ADollJoiningPushesBothSidesApartAndLeavingClosesTheGapAgain) {
  eng::Node& big = addDoll(fit->node(), "Big", 2, -0.9f);
  big.setSiblingIndex(1);
  fit->AddCharacter(big);
  stepSeconds(0.15);  // halfway through the 0.3 s move
  EXPECT_LT(x(*row[0]), -1.8f);
  EXPECT_GT(x(*row[0]), -2.9f);
  stepSeconds(0.2);
  EXPECT_NEAR(x(*row[0]), -1.8f - 1.1f, 1e-4);
  EXPECT_NEAR(x(*row[1]), 1.1f, 1e-4);
  EXPECT_NEAR(x(*row[2]), 1.8f + 1.1f, 1e-4);
  EXPECT_NEAR(x(big), -0.9f, 1e-4);
  EXPECT_NEAR(width(), 5.6f + 2.2f, 1e-4);

  big.setParent(nullptr, true);  // dragged out of the row
  fit->RemoveCharacter(big);
  stepSeconds(0.35);
  EXPECT_NEAR(x(*row[0]), -1.8f, 1e-4);
  EXPECT_NEAR(x(*row[1]), 0, 1e-4);
  EXPECT_NEAR(x(*row[2]), 1.8f, 1e-4);
  EXPECT_NEAR(width(), 5.6f, 1e-4);
}

// Room left free at both ends (for the panel's close button over the row's right end): the row is wider
// by twice that room, through joins and leaves, and the dolls keep their places.
TEST_F(FitScrollTest, TheEndRoomWidensTheRowAtBothEndsThroughJoinsAndLeaves) {
  fit->endRoom = 1.4f;
  fit->Fit();
  const float dolls = 3 * 1.6f + 0.2f * 4;
  EXPECT_NEAR(width(), dolls + 2 * 1.4f, 1e-4);
  EXPECT_NEAR(x(*row[0]), -1.8f, 1e-4);
  eng::Node& big = addDoll(fit->node(), "Big", 2, -0.9f);
  big.setSiblingIndex(1);
  fit->AddCharacter(big);
  EXPECT_NEAR(width(), dolls + 2 + 0.2f + 2 * 1.4f, 1e-4);
  big.setParent(nullptr);
  fit->RemoveCharacter(big);
  EXPECT_NEAR(width(), dolls + 2 * 1.4f, 1e-4);
}

}  // namespace
