#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFixture.h"
#include "guide/GuideMask.h"

namespace {

// A cover over the whole canvas with a 100 x 80 button at (300, -200) and a tab at (-500, 400) under it:
// in a canvas the cover's four pictures frame the hole it has open, so that only the control in the
// hole is in front there.
class GuideMaskCanvasTest : public uitest::UiTest {
 protected:
  GuideMaskCanvasTest() {
    button = &element("Button", {300, -200}, {100, 80});
    tab = &element("Tab", {-500, 400}, {80, 80});
    eng::RectTransform& cover = element("Cover", {0, 0}, {0, 0}, false);
    cover.setAnchors({0, 0}, {1, 1});
    for (const char* part : {"Top", "Bottom", "Left", "Right"}) {
      element(cover.node(), part, {0, 0}, {0, 0});
    }
    mask = &cover.node().addComponent<game::GuideMask>();
    mask->padding = 10;
    mask->margin = 0;
    step();
  }
  // What a press at a canvas point lands on: the front-most element there, a part of the cover counting
  // as "cover".
  std::string frontAt(glm::vec2 canvasPoint) {
    const std::vector<eng::UiHit> hits = events().raycastUI(screenAt(canvasPoint));
    if (hits.empty()) return "nothing";
    const std::string name = hits.front().node->name();
    if (name == "Top" || name == "Bottom" || name == "Left" || name == "Right") return "cover";
    return name;
  }

  eng::RectTransform* button = nullptr;
  eng::RectTransform* tab = nullptr;
  game::GuideMask* mask = nullptr;
};

TEST_F(GuideMaskCanvasTest, OnlyTheControlInTheHoleTakesAPressAndTheHoleFollowsIt) {
  // Whole: every press lands on the cover.
  mask->SetHole(nullptr);
  step();
  EXPECT_EQ(frontAt({300, -200}), "cover");
  EXPECT_EQ(frontAt({-500, 400}), "cover");

  mask->SetHole(&button->node());
  step();
  EXPECT_EQ(frontAt({300, -200}), "Button");
  EXPECT_EQ(frontAt({345, -165}), "Button");  // inside the button, near its corner
  EXPECT_EQ(frontAt({-500, 400}), "cover");
  EXPECT_EQ(frontAt({300, -100}), "cover");  // above the hole
  EXPECT_EQ(frontAt({200, -200}), "cover");  // left of it
  EXPECT_EQ(frontAt({420, -200}), "cover");  // right of it
  EXPECT_EQ(frontAt({300, -300}), "cover");  // below it

  // The button moves (a list scrolls): the hole goes with it at the next frame.
  button->setAnchoredPosition({-200, 100});
  step();
  EXPECT_EQ(frontAt({-200, 100}), "Button");
  EXPECT_EQ(frontAt({300, -200}), "cover");
}

}  // namespace
