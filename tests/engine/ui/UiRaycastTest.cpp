/*
 * Builds small UI hierarchies and asks the event system which elements lie under a screen point or
 * a finger. Hits are compared as node names, front to back, so the tests check the order as well
 * as the content. New elements get a step before the first query, while later changes of layer and
 * mask are queried without another one.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Mask.h"

namespace uitest {
namespace {

std::vector<std::string> names(const std::vector<eng::UiHit>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.push_back(h.node->name());
  return out;
}

using UiRaycastTest = UiTest;

TEST_F(UiRaycastTest, ListsEveryElementUnderThePointFrontFirst) {
  eng::RectTransform& back = element("Back", {0, 0}, {400, 400});
  element(back.node(), "BackChild", {80, 0}, {100, 100});
  eng::Node& sticker = back.node().addChild("Sticker");  // a collider inside the canvas, 100 units wide
  sticker.setLocalPosition({100, 0, 0});
  sticker.addComponent<eng::BoxCollider2D>().size = {100, 100};
  eng::RectTransform& front = element("Front", {100, 0}, {200, 200});
  // This element and the next are later siblings that cover the point, so they would be listed
  // ahead of Front if they counted.
  element("NotATarget", {100, 0}, {50, 50}).getComponent<eng::Image>()->raycastTarget = false;
  element("Inactive", {100, 0}, {50, 50}).node().setActive(false);
  // Sorting order 5 against the fixture canvas's 0 puts everything on this canvas in front.
  eng::Canvas& top = makeCanvas("TopCanvas", 5);
  element(top.node(), "Top", {100, 0}, {50, 50});
  step();

  glm::vec2 point = screenAt({100, 0});
  EXPECT_EQ(names(events().raycastUI(point)),
            (std::vector<std::string>{"Top", "Front", "Sticker", "BackChild", "Back"}));
  EXPECT_TRUE(events().isPointerOverUI(point));
  EXPECT_FALSE(events().isPointerOverUI(screenAt({700, 0})));

  // Layers the canvas's camera does not draw, and layers the event system ignores, are looked through.
  front.node().setLayer(8);
  camera->cullingMask = ~eng::layerBit(8);
  EXPECT_EQ(names(events().raycastUI(point)),
            (std::vector<std::string>{"Top", "Sticker", "BackChild", "Back"}));
  // The camera draws layer 8 again, so the next result rests on ignoreLayers alone.
  camera->cullingMask = eng::AllLayers;
  events().ignoreLayers = eng::layerBit(8);
  EXPECT_EQ(names(events().raycastUI(point)),
            (std::vector<std::string>{"Top", "Sticker", "BackChild", "Back"}));
}

TEST_F(UiRaycastTest, MaskHidesTheOutsideOfItsChildrenFromFingers) {
  eng::RectTransform& window = element("Window", {-600, 0}, {100, 100}, false);
  window.node().addComponent<eng::Mask>();
  element(window.node(), "Peek", {100, 0}, {300, 100});  // covers -650..-350, visible -650..-550
  step();
  EXPECT_EQ(names(events().raycastUI(screenAt({-580, 0}))), (std::vector<std::string>{"Peek"}));
  // x -500 is inside Peek's own rectangle but past the mask's right edge at -550, so nothing is
  // hit.
  EXPECT_TRUE(events().raycastUI(screenAt({-500, 0})).empty());
}

TEST_F(UiRaycastTest, TellsWhetherEachFingerIsOverTheUi) {
  element("Panel", {0, 0}, {200, 200});
  rt.input().fingerDown(0, screenAt({0, 0}));
  rt.input().fingerDown(1, screenAt({500, 0}));
  step();
  EXPECT_TRUE(events().isPointerOverUI(0));
  EXPECT_FALSE(events().isPointerOverUI(1));
  EXPECT_FALSE(events().isPointerOverUI(2));  // not down
  moveTo(1, screenAt({50, 50}));
  EXPECT_TRUE(events().isPointerOverUI(1));
  up(0);
  // The finger was last over the panel, but once lifted it no longer counts as over the UI.
  EXPECT_FALSE(events().isPointerOverUI(0));
}

}  // namespace
}  // namespace uitest
