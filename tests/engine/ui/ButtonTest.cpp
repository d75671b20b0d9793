/*
 * Drives buttons with simulated fingers and checks when a click counts, how the pressed state
 * shows, and who gets the finger when a button sits in a scrolling list. Positions are given in
 * canvas units and converted by screenAt() before they reach the input. Input events are followed
 * by steps of the runtime where a test needs their effect processed.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace uitest {
namespace {

using glm::vec2;

class ButtonTest : public UiTest {
 protected:
  // The callback keeps a reference to the caller's counter, so the counter must outlive the
  // button.
  eng::Button& button(eng::Node& parent, const std::string& name, vec2 position, int& clicks) {
    eng::Button& b = element(parent, name, position, {200, 100}).node().addComponent<eng::Button>();
    b.onClick.add([&clicks] { ++clicks; });
    return b;
  }
  eng::Button& button(const std::string& name, vec2 position, int& clicks) {
    return button(canvas->node(), name, position, clicks);
  }
};

TEST_F(ButtonTest, ClicksOnlyForAPressAndAReleaseOnIt) {
  // The button is 200 wide, so 400 lies well off it, while the slide to {60, 20} in the cases
  // stays on it.
  const vec2 on(0, 0), elsewhere(400, 0);
  struct Case {
    const char* name;
    std::vector<vec2> path;  // where the finger goes down, then moves to; lifted at the last point
    bool interactable;
    int clicks;
  };
  // What counts is where the finger went down and where it is lifted: leaving the button on the
  // way loses nothing if the finger returns, but a press that began elsewhere never clicks.
  const Case cases[] = {
      {"a tap", {on}, true, 1},
      {"a slide that stays on it", {on, {60, 20}}, true, 1},
      {"pressed on it, lifted elsewhere", {on, elsewhere}, true, 0},
      {"pressed elsewhere, lifted on it", {elsewhere, on}, true, 0},
      {"slid off and back on", {on, elsewhere, on}, true, 1},
      {"not interactable", {on}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int clicks = 0;
    eng::Button& b = button("Play", on, clicks);
    b.setInteractable(c.interactable);
    down(0, screenAt(c.path.front()));
    for (size_t i = 1; i < c.path.size(); ++i) moveTo(0, screenAt(c.path[i]));
    up(0);
    step();
    EXPECT_EQ(clicks, c.clicks);
    // The button goes before the pass ends: its callback refers to this pass's counter, and the
    // next button is placed on the same spot.
    rt.destroy(b.node());
    step();
  }
}

TEST_F(ButtonTest, ShowsItsStateOnItsGraphic) {
  int clicks = 0;
  eng::Button& b = button("Play", {0, 0}, clicks);
  eng::Graphic& look = *b.graphic();
  down(0, screenAt({0, 0}));
  EXPECT_TRUE(b.isPressed());
  EXPECT_EQ(look.tint(), b.pressedColor);
  moveTo(0, screenAt({400, 0}));
  EXPECT_FALSE(b.isPressed());
  EXPECT_EQ(look.tint(), b.normalColor);
  moveTo(0, screenAt({0, 0}));
  EXPECT_EQ(look.tint(), b.pressedColor);
  up(0);
  EXPECT_EQ(look.tint(), b.normalColor);
  b.interactable = false;
  // The field is set directly, so the tint is read only after a step.
  step();
  EXPECT_EQ(look.tint(), b.disabledColor);

  // The scale transition shrinks the node while pressed and gives back the scale it had.
  b.interactable = true;
  b.transition = eng::Button::Transition::Scale;
  // Starting from a scale other than 1 shows that the press multiplies the node's own scale and
  // that the release restores 1.2 and not 1.
  b.node().setLocalScale(glm::vec3(1.2f));
  down(0, screenAt({0, 0}));
  EXPECT_EQ(b.node().localScale(), glm::vec3(1.2f * b.pressedScale));
  up(0);
  EXPECT_EQ(b.node().localScale(), glm::vec3(1.2f));
}

TEST_F(ButtonTest, TwoFingersPressTwoButtonsAtOnce) {
  int leftClicks = 0, rightClicks = 0;
  eng::Button& left = button("Left", {-400, 0}, leftClicks);
  eng::Button& right = button("Right", {400, 0}, rightClicks);
  // Both fingers go down before a single step, so neither press may displace the other.
  rt.input().fingerDown(0, screenAt({-400, 0}));
  rt.input().fingerDown(1, screenAt({400, 0}));
  step();
  EXPECT_TRUE(left.isPressed());
  EXPECT_TRUE(right.isPressed());
  rt.input().fingerUp(0);
  rt.input().fingerUp(1);
  step();
  EXPECT_EQ(leftClicks, 1);
  EXPECT_EQ(rightClicks, 1);
  EXPECT_FALSE(left.isPressed());
  EXPECT_FALSE(right.isPressed());
}

TEST_F(ButtonTest, AListScrolledFromAButtonTakesTheFingerAndTheClick) {
  eng::RectTransform& view = element("List", {0, 0}, {400, 400});
  auto& scroll = view.node().addComponent<eng::ScrollView>();
  eng::RectTransform& content = element(view.node(), "Content", {0, 0}, {400, 1200}, false);
  // Anchor and pivot both sit at the top centre, so an anchored position of 0 shows the start of
  // the list, and scrolling down raises y.
  content.setAnchors({0.5f, 1}, {0.5f, 1});
  content.setPivot({0.5f, 1});
  scroll.content = content;
  scroll.horizontal = false;
  int clicks = 0;
  eng::Button& b = button(content.node(), "Item", {0, -100}, clicks);
  b.getComponent<eng::RectTransform>()->setAnchors({0.5f, 1}, {0.5f, 1});  // 100 below the top: canvas y 100

  drag(0, screenAt({0, 100}), screenAt({0, 220}), 6);
  EXPECT_EQ(clicks, 0);
  // The finger travels 120 units up; the list must follow for more than 100 of them.
  EXPECT_GT(content.anchoredPosition.y, 100);
  EXPECT_FALSE(b.isPressed());
  EXPECT_EQ(b.graphic()->tint(), b.normalColor);

  step(300);  // let the list settle, bring it back and tap the button
  // Puts the button back at canvas y 100, where the tap lands.
  content.setAnchoredPosition({0, 0});
  down(0, screenAt({0, 100}));
  up(0);
  // The lost press leaves nothing behind: a plain tap on the same button clicks once.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
