#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/io/Device.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SpriteCache.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Mask.h"

namespace uitest {
namespace {

using glm::vec2;

// The rectangle an element covers on the screen, as (left, bottom, right, top) pixels.
glm::vec4 screenRect(const eng::RectTransform& r, const eng::Camera& cam) {
  glm::vec4 box(INFINITY, INFINITY, -INFINITY, -INFINITY);
  for (auto& corner : r.worldCorners()) {
    vec2 p(cam.worldToScreenPoint(corner));
    box = {std::min(box.x, p.x), std::min(box.y, p.y), std::max(box.z, p.x), std::max(box.w, p.y)};
  }
  return box;
}

void expectRect(glm::vec4 actual, glm::vec4 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
  EXPECT_NEAR(actual.w, expected.w, tolerance);
}

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRectangleInItsParent) {
  // A 400x200 panel centred at canvas (100, 50): its left edge is screen x 860, its bottom y 490.
  eng::RectTransform& panel = element("Panel", {100, 50}, {400, 200});
  struct Case {
    const char* name;
    vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec4 screen;  // left, bottom, right, top
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {1045, 595, 1095, 625}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {870, 500, 1250, 680}},
      {"pinned to the top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {40, 40}, {865, 645, 905, 685}},
      {"stretched across, sitting on the middle",
       {0, 0.5f},
       {1, 0.5f},
       {0.5f, 0},
       {0, -10},
       {0, 20},
       {860, 580, 1260, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Node& n = panel.node().addChild(c.name);
    auto& r = n.addComponent<eng::RectTransform>();
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.anchoredPosition = c.anchoredPosition;
    r.sizeDelta = c.sizeDelta;
    r.applyLayout();
    expectRect(screenRect(r, *camera), c.screen);
  }
}

TEST_F(RectTransformTest, CanvasScalesToTheScreenAndFollowsItsCamera) {
  struct Case {
    glm::ivec2 screen;
    float match;
    vec2 anchor, anchoredPosition;
    vec2 screenCentre;
    float screenWidth;  // of a 100-unit element
  };
  const Case cases[] = {
      {{1920, 1080}, 0, {0.5f, 0.5f}, {300, 0}, {1260, 540}, 100},
      {{1280, 720}, 0, {0.5f, 0.5f}, {300, 0}, {840, 360}, 66.667f},
      {{1080, 1920}, 0, {0.5f, 1}, {0, -100}, {540, 1863.75f}, 56.25f},  // portrait keeps the width
      {{1280, 1080}, 1, {1, 0.5f}, {-100, 0}, {1180, 540}, 100},         // a narrow screen keeps the height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    rt.device().setScreenSize(c.screen);
    canvas->getComponent<eng::CanvasScaler>()->matchWidthOrHeight = c.match;
    eng::RectTransform& r = element("Element", c.anchoredPosition, {100, 100});
    r.setAnchors(c.anchor, c.anchor);
    step();
    glm::vec4 box = screenRect(r, *camera);
    EXPECT_NEAR((box.x + box.z) / 2, c.screenCentre.x, 0.01f);
    EXPECT_NEAR((box.y + box.w) / 2, c.screenCentre.y, 0.01f);
    EXPECT_NEAR(box.z - box.x, c.screenWidth, 0.01f);
    rt.destroy(r.node());
  }

  // The camera pans: the UI stays where it was on the screen.
  rt.device().setScreenSize({1920, 1080});
  eng::RectTransform& r = element("Element", {300, 0}, {100, 100});
  camera->node().setPosition({25, 3, -10});
  step();
  expectRect(screenRect(r, *camera), {1210, 490, 1310, 590});
  EXPECT_NEAR(r.worldCenter().x, 28, 1e-3f);
  ASSERT_TRUE(r.screenCenter());
  EXPECT_NEAR(r.screenCenter()->x, 1260, 0.01f);
}

TEST_F(RectTransformTest, LayoutOwnsTheNodesPositionAndTakesOverDirectMoves) {
  eng::RectTransform& panel = element("Panel", {0, 0}, {400, 200});
  eng::RectTransform& corner = element(panel.node(), "Corner", {10, 10}, {20, 20});
  corner.setAnchors({0, 0}, {0, 0});
  EXPECT_EQ(corner.node().localPosition(), glm::vec3(-190, -90, 0));

  // A wider parent carries the anchored child along.
  panel.setSizeDelta({600, 200});
  EXPECT_EQ(corner.node().localPosition(), glm::vec3(-290, -90, 0));

  // A field written directly applies at the next layout pass; z, rotation and scale stay the node's.
  corner.node().setLocalScale({1.2f, 1.2f, 1.2f});
  corner.anchoredPosition = {30, 40};
  step();
  EXPECT_EQ(corner.node().localPosition(), glm::vec3(-270, -60, 0));
  EXPECT_EQ(corner.node().localScale(), glm::vec3(1.2f));

  // A direct move of the node is kept, and anchoredPosition reads where it went.
  corner.node().setLocalPosition({-250, -50, 2});
  step();
  EXPECT_EQ(corner.node().localPosition(), glm::vec3(-250, -50, 2));
  EXPECT_EQ(corner.anchoredPosition, vec2(50, 50));

  // Outside a rectangle the node's position is free: adding a RectTransform does not move it.
  eng::Node& loose = rt.createNode("Loose");
  loose.setLocalPosition({3, 4, 5});
  auto& looseRect = loose.addComponent<eng::RectTransform>();
  step();
  EXPECT_EQ(loose.localPosition(), glm::vec3(3, 4, 5));
  EXPECT_EQ(looseRect.anchoredPosition, vec2(3, 4));
}

// The images as the renderer receives them: one camera's pass of the frame's draw list.
class UiDrawTest : public UiTest {
 protected:
  eng::DrawPass draw() {
    step();
    eng::SpriteCache sprites(rt.resources(), rt.log());
    eng::DrawListBuilder builder(rt, sprites);
    auto list = builder.build(eng::TargetMapping::identity({1920, 1080}));
    return list.passes.at(0);
  }
  // The output pixels (origin top-left) and picture coordinates of one image's triangles.
  static std::pair<glm::vec4, glm::vec4> extent(const eng::DrawPass& pass, const eng::Image& image) {
    glm::vec4 px(INFINITY, INFINITY, -INFINITY, -INFINITY), uv = px;
    for (auto& item : pass.items) {
      if (item.source != &image) continue;
      for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
        const eng::DrawVertex& v = pass.vertices[i];
        px = {std::min(px.x, v.position.x), std::min(px.y, v.position.y), std::max(px.z, v.position.x),
              std::max(px.w, v.position.y)};
        uv = {std::min(uv.x, v.uv.x), std::min(uv.y, v.uv.y), std::max(uv.z, v.uv.x), std::max(uv.w, v.uv.y)};
      }
    }
    return {px, uv};
  }
  static int drawIndex(const eng::DrawPass& pass, const eng::Image& image) {
    for (size_t i = 0; i < pass.items.size(); ++i)
      if (pass.items[i].source == &image) return int(i);
    return -1;
  }
};

TEST_F(UiDrawTest, ImagesDrawTheirRectanglesInHierarchyOrderClippedByMasks) {
  auto& back = *element("Back", {100, 50}, {200, 100}).getComponent<eng::Image>();
  back.color = {1, 0, 0, 0.5f};
  auto& front = *element("Front", {100, 50}, {100, 100}).getComponent<eng::Image>();
  eng::RectTransform& window = element("Window", {-400, 0}, {100, 100});
  window.node().addComponent<eng::Mask>().showMaskGraphic = false;
  auto& inside = *element(window.node(), "Inside", {50, 0}, {200, 50}).getComponent<eng::Image>();
  auto& hidden = *element("Hidden", {0, -300}, {10, 10}).getComponent<eng::Image>();
  hidden.color.w = 0;

  eng::DrawPass pass = draw();
  auto [backPx, backUv] = extent(pass, back);
  expectRect(backPx, {960, 440, 1160, 540});
  expectRect(backUv, {0, 0, 1, 1});
  EXPECT_LT(drawIndex(pass, back), drawIndex(pass, front));  // the later sibling is drawn over
  for (auto& item : pass.items)
    if (item.source == &back) {
      EXPECT_EQ(pass.vertices[item.firstVertex].color, eng::Pixel(255, 0, 0, 128));
    }

  // The mask at x 510..610 cuts the 200-wide child (510..710) in half, picture and all; its own image
  // is not drawn, nor is a see-through one.
  auto [insidePx, insideUv] = extent(pass, inside);
  expectRect(insidePx, {510, 515, 610, 565});
  expectRect(insideUv, {0, 0, 0.5f, 1});
  EXPECT_EQ(drawIndex(pass, *window.node().getComponent<eng::Image>()), -1);
  EXPECT_EQ(drawIndex(pass, hidden), -1);
}

}  // namespace
}  // namespace uitest
