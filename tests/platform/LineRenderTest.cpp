// Pixel facts of lines drawn through the draw list, on the offscreen video driver.
#include <cmath>

#include "RenderFixture.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/LineRenderer.h"

namespace {

using namespace render_test;
using glm::vec2;
using glm::vec3;

// Draws line components over a 1920 by 1080 target and reads pixels back to check where colour
// lands. A test adds a line through the fixture, sets further fields on the returned component,
// takes a shot and looks up world points in it. World (0, 0) sits at pixel (960, 540), so widths
// in units become pixels times 100. The last test skips the screen and inspects the draw list
// instead.
class LineRenderTest : public RenderFixture {
 protected:
  eng::LineRenderer& line(std::vector<vec3> points, float width, eng::Color color = {1, 0, 0, 1}) {
    auto& l = rt.createNode("Line").addComponent<eng::LineRenderer>();
    l.positions = std::move(points);
    l.setWidth(width);
    l.setColor(color);
    return l;
  }
  // The pixel at a world point (the camera at the origin shows 100 px per unit).
  static eng::Pixel at(const eng::Texture2D& s, vec2 world) {
    // World (-3, -1) becomes pixel (660, 440): rows grow with world y, so no flip is needed.
    return s.getPixel(int(std::floor(960 + world.x * 100)), int(std::floor(540 + world.y * 100)));
  }
  // A single bright channel is enough, so the same check counts red, blue, white and the purple in
  // the middle of a gradient.
  static bool lit(eng::Pixel p) { return p.x > 60 || p.y > 60 || p.z > 60; }
};

TEST_F(LineRenderTest, ColoursPixelsAlongTheLineAndNotBesideIt) {
  vec2 a(-3, -1), b(3, 2);
  line({vec3(a, 0), vec3(b, 0)}, 0.2f);
  eng::Texture2D s = shot();
  keepShot(s, "line_a_to_b");
  // The direction turned by 90 degrees; both have length 1, so the offsets below are world units.
  // With half the width at 0.1, an offset of 0.06 is inside and 0.2 is ten pixels past the edge.
  vec2 dir = glm::normalize(b - a), side(-dir.y, dir.x);
  for (float t = 0.02f; t < 1; t += 0.05f) {
    vec2 p = glm::mix(a, b, t);
    EXPECT_TRUE(near(at(s, p), kRed)) << "on the line at t " << t;
    EXPECT_TRUE(near(at(s, p + side * 0.06f), kRed)) << "inside its width at t " << t;
    EXPECT_TRUE(near(at(s, p + side * 0.2f), kBlack)) << "beside it at t " << t;
    EXPECT_TRUE(near(at(s, p - side * 0.2f), kBlack)) << "beside it at t " << t;
  }
  EXPECT_TRUE(near(at(s, b + dir * 0.2f), kBlack));  // flat ends: nothing past the last point
  int red = 0;
  for (eng::Pixel p : s.pixels()) red += lit(p);
  // Length 6.71 times width 0.2 at 10000 pixels per square unit is about 13416; the 5% margin
  // takes up the partly covered edge pixels.
  float area = glm::distance(a, b) * 0.2f * 100 * 100;
  EXPECT_NEAR(red, area, area * 0.05f);
}

TEST_F(LineRenderTest, WidthAndColourRunFromStartToEnd) {
  auto& l = line({{-4, 0, 0}, {0, 0, 0}, {4, 0, 0}}, 0.1f);
  l.startWidth = 0.1f;
  l.endWidth = 0.5f;
  l.startColor = {1, 0, 0, 1};
  l.endColor = {0, 0, 1, 1};
  eng::Texture2D s = shot();
  keepShot(s, "line_gradient");
  auto thickness = [&](float x) {
    int n = 0;
    // A band of 100 rows either side of the line, ample for its widest part of 50 pixels.
    for (int y = 440; y < 640; ++y) n += lit(s.getPixel(int(960 + x * 100), y));
    return n;
  };
  // x = -3.9 is 0.1 of 8 units along, a fraction of 0.0125, which adds half a pixel to the
  // starting 10.
  EXPECT_NEAR(thickness(-3.9f), 10 + 0.4f * 0.0125f * 100, 2);
  EXPECT_NEAR(thickness(0), 30, 2);  // halfway along: width 0.3
  EXPECT_NEAR(thickness(3.9f), 50, 2);
  eng::Pixel start = at(s, {-3.9f, 0}), end = at(s, {3.9f, 0}), middle = at(s, {0, 0});
  EXPECT_GT(start.x, 240);
  EXPECT_LT(start.z, 15);
  EXPECT_GT(end.z, 240);
  EXPECT_LT(end.x, 15);
  EXPECT_NEAR(middle.x, 128, 6);
  EXPECT_NEAR(middle.z, 128, 6);
}

TEST_F(LineRenderTest, RoundedCornersAndEndsOnlyWhenAskedFor) {
  // An L: along +x to the corner, then up. The outside of the turn is below and right of the corner.
  const vec2 outsideCorner(0.12f, -0.12f), pastTheEnd(0, 2.15f), beforeTheStart(-2.15f, 0);
  struct Case {
    int corner, cap;
    bool cornerFilled, endsFilled;
  };
  for (const Case& c :
       {Case{0, 0, false, false}, Case{4, 0, true, false}, Case{0, 4, false, true}, Case{2, 2, true, true}}) {
    auto& l = line({{-2, 0, 0}, {0, 0, 0}, {0, 2, 0}}, 0.4f, {1, 1, 1, 1});
    l.numCornerVertices = c.corner;
    l.numCapVertices = c.cap;
    eng::Texture2D s = shot();
    if (c.corner == 2) keepShot(s, "line_round_l");
    std::string name = "corner " + std::to_string(c.corner) + ", caps " + std::to_string(c.cap);
    // The point is 0.17 from the corner, within the half width of 0.2, yet beyond the straight
    // bevel from (0, -0.2) to (0.2, 0): a rounded corner is needed to reach it.
    EXPECT_EQ(lit(at(s, outsideCorner)), c.cornerFilled) << name;
    EXPECT_EQ(lit(at(s, pastTheEnd)), c.endsFilled) << name;
    EXPECT_EQ(lit(at(s, beforeTheStart)), c.endsFilled) << name;
    // The bevel fills the corner's gap in every case: no notch on the outside.
    EXPECT_TRUE(lit(at(s, {0.05f, -0.05f}))) << name;
    EXPECT_TRUE(lit(at(s, {0.1f, 1.0f}))) << name;  // the upward leg
    // The line has to be gone before the next case, or its pixels would light that case's shot
    // too.
    rt.destroy(l.node());
    rt.flushDestroyed();
  }
}

TEST_F(LineRenderTest, LocalPointsMoveWithTheNodeAndOnePointMakesADot) {
  auto& l = line({{0, 0, 0}, {1, 0, 0}}, 0.2f, {0, 1, 0, 1});
  l.useWorldSpace = false;
  l.node().setPosition({-5, 3, 0});
  auto& dot = line({{2, -2, 0}}, 0.5f, {0, 0, 1, 1});
  dot.numCapVertices = 6;
  eng::Texture2D s = shot();
  EXPECT_TRUE(near(at(s, {-4.5f, 3}), kGreen));
  // Where the line would lie if the node's position were ignored.
  EXPECT_TRUE(near(at(s, {0.5f, 0}), kBlack));
  EXPECT_TRUE(near(at(s, {2.1f, -1.9f}), kBlue));
  EXPECT_TRUE(near(at(s, {2.3f, -1.7f}), kBlack));  // outside the dot's radius 0.25
}

TEST_F(LineRenderTest, ALineIsOneFlatColourItem) {
  std::vector<vec3> stroke;
  for (int i = 0; i < 400; ++i) stroke.push_back({-4 + i * 0.02f, std::sin(i * 0.1f), 0});
  auto& l = line(stroke, 0.1f);
  l.numCornerVertices = 2;
  l.numCapVertices = 2;
  eng::DrawListBuilder builder(rt, graphics.sprites());
  eng::DrawList list = builder.build(eng::TargetMapping::identity({1920, 1080}));
  ASSERT_EQ(list.passes.size(), 1u);
  const auto& items = list.passes[0].items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].picture, nullptr);
  EXPECT_EQ(items[0].source, &l);
  EXPECT_EQ(items[0].vertexCount % 3, 0u);
  // 399 segments of two triangles take 2394 vertices; corners and caps must come on top.
  EXPECT_GT(items[0].vertexCount, 399u * 6);
  // No points: nothing drawn and nothing in the list.
  l.positions.clear();
  // The pass itself remains when its line has no points, so indexing it is valid.
  EXPECT_TRUE(builder.build(eng::TargetMapping::identity({1920, 1080})).passes[0].items.empty());
}

}  // namespace
