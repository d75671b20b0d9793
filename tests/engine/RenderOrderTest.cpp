#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

using glm::vec2;
using glm::vec3;
using Names = std::vector<std::string>;

// Scenes of sprites with pictures made in memory (no files), seen by one camera at the origin.
class RenderOrderTest : public ::testing::Test {
 protected:
  RenderOrderTest() {
    rt.createScene("Main");
    camera = &rt.createNode("Camera").addComponent<eng::Camera>();
    camera->node().setPosition({0, 0, -10});
  }

  // A 100x100 px picture (1x1 world unit) of its own, unless shared is given.
  eng::SpriteRenderer& sprite(const std::string& name, vec3 pos, int order = 0, eng::Node* parent = nullptr,
                              std::shared_ptr<eng::Sprite> shared = nullptr) {
    eng::Node& n = parent ? parent->addChild(name) : rt.createNode(name);
    n.setPosition(pos);
    auto& sr = n.addComponent<eng::SpriteRenderer>();
    if (!shared) {
      auto tex = std::make_shared<eng::Texture2D>(100, 100);
      tex->name = name;
      shared = eng::Sprite::ofTexture(tex);
    }
    sr.setPicture(shared);
    sr.sortingOrder = order;
    return sr;
  }
  eng::Node& groupNode(const std::string& name, vec3 pos, int order, eng::Node* parent = nullptr) {
    eng::Node& n = parent ? parent->addChild(name) : rt.createNode(name);
    n.setPosition(pos);
    n.addComponent<eng::SortingGroup>().sortingOrder = order;
    return n;
  }

  // Removes every node but the camera's.
  void clearSprites() {
    for (auto& root : rt.activeScene()->roots())
      if (&*root != &camera->node()) rt.destroy(*root);
    rt.flushDestroyed();
  }

  eng::DrawList build(eng::TargetMapping screen = eng::TargetMapping::identity({1920, 1080})) {
    eng::DrawListBuilder builder(rt, graphics.sprites());
    return builder.build(screen);
  }
  // Node names of the items drawn by the first camera, back to front.
  Names drawOrder() {
    Names out;
    auto list = build();
    if (list.passes.empty()) return out;
    for (auto& item : list.passes[0].items) out.push_back(item.source->node().name());
    return out;
  }

  eng::Runtime rt{eng::Runtime::Config{}};
  eng::Graphics& graphics = rt.graphics();
  eng::Camera* camera = nullptr;
};

TEST_F(RenderOrderTest, OrderThenDepthThenTreeOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, float>> sprites;  // order, z, in tree order: named s0, s1, ...
    Names backToFront;
  };
  const Case cases[] = {
      {"higher order in front, whatever the tree", {{5, 0}, {1, 0}, {3, 0}}, {"s1", "s2", "s0"}},
      {"same order: larger z farther, drawn first", {{0, -1}, {0, 2}, {0, 0.5f}}, {"s1", "s2", "s0"}},
      {"order beats depth", {{1, 5}, {0, -5}}, {"s1", "s0"}},
      {"full tie: tree order", {{2, 1}, {2, 1}, {2, 1}}, {"s0", "s1", "s2"}},
      {"negative orders behind zero", {{0, 0}, {-15, 0}}, {"s1", "s0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearSprites();
    for (size_t i = 0; i < c.sprites.size(); ++i)
      sprite("s" + std::to_string(i), {float(i) * 0.1f, 0, c.sprites[i].second}, c.sprites[i].first);
    EXPECT_EQ(drawOrder(), c.backToFront);
  }
}

TEST_F(RenderOrderTest, SortingGroupDrawsItsSubtreeAsOneUnit) {
  // The group's children sort among themselves, and the group as a whole sits at order 1: its child
  // with order 1000 stays behind a sprite of order 5 outside it.
  eng::Node& group = groupNode("Group", {0, 0, 0}, 1);
  sprite("Inner1000", {0, 0, 0}, 1000, &group);
  sprite("Inner-3", {0, 0, 0}, -3, &group);
  sprite("Middle", {0.2f, 0, 0}, 5);
  sprite("Back", {0.4f, 0, 0}, 0);
  EXPECT_EQ(drawOrder(), (Names{"Back", "Inner-3", "Inner1000", "Middle"}));

  // Nested: an inner group at order 50 inside the low group still stays behind "Middle".
  eng::Node& inner = groupNode("InnerGroup", {0, 0, 0}, 50, &group);
  sprite("Nested", {0, 0, 0}, -100, &inner);
  EXPECT_EQ(drawOrder(), (Names{"Back", "Inner-3", "Nested", "Inner1000", "Middle"}));

  // A disabled group groups nothing: its children sort one by one.
  group.getComponent<eng::SortingGroup>()->setEnabled(false);
  inner.getComponent<eng::SortingGroup>()->setEnabled(false);
  EXPECT_EQ(drawOrder(), (Names{"Nested", "Inner-3", "Back", "Middle", "Inner1000"}));
}

TEST_F(RenderOrderTest, GroupNodeOwnSpriteAndDepthBelongToTheGroup) {
  eng::Node& group = groupNode("Group", {0, 0, 1}, 0);  // farther than "Near"
  auto& own = group.addComponent<eng::SpriteRenderer>();
  own.setPicture(eng::Sprite::ofTexture(std::make_shared<eng::Texture2D>(10, 10)));
  own.sortingOrder = 9;
  sprite("Child", {0, 0, -5}, 0, &group);  // near the viewer, but the group's depth counts
  sprite("Near", {0, 0, 0}, 0);
  EXPECT_EQ(drawOrder(), (Names{"Child", "Group", "Near"}));
}

TEST_F(RenderOrderTest, OnlyLiveVisibleSpritesOnTheCamerasLayersAreDrawn) {
  sprite("Shown", {0, 0, 0});
  sprite("Inactive", {0, 0, 0}).node().setActive(false);
  sprite("Disabled", {0, 0, 0}).setEnabled(false);
  sprite("Transparent", {0, 0, 0}).color.w = 0;
  sprite("OffScreenRight", {10.2f, 0, 0});  // the view is 19.2 wide: x beyond 9.6 + 0.5 is out
  sprite("JustInside", {9.9f, 0, 0});
  sprite("UiLayer", {0, 0, 0}).node().setLayer(5);
  sprite("BehindNearPlane", {0, 0, -9.8f});  // the camera at z -10 clips what is nearer than 0.3
  sprite("BeyondFarPlane", {0, 0, 995});
  eng::Node& parent = rt.createNode("HiddenParent");
  parent.setActive(false);
  sprite("UnderHidden", {0, 0, 0}, 0, &parent);
  eng::SpriteRenderer& destroyed = sprite("Destroyed", {0, 0, 0});
  rt.destroy(destroyed.node());
  auto& noPicture = rt.createNode("NoPicture").addComponent<eng::SpriteRenderer>();
  noPicture.sprite = "Missing/picture";

  camera->cullingMask = ~eng::layerBit(5);
  EXPECT_EQ(drawOrder(), (Names{"Shown", "JustInside"}));
  camera->cullingMask = eng::layerBit(5);
  EXPECT_EQ(drawOrder(), (Names{"UiLayer"}));
}

TEST_F(RenderOrderTest, SpriteCornersLandOnTheirPixels) {
  // A 1x1 unit sprite centred at world (1, 2): 100 px square centred 100 px right of and 200 px above
  // the screen centre (origin top-left in output pixels).
  auto& sr = sprite("S", {1, 2, 0});
  auto pass = build().passes.at(0);
  ASSERT_EQ(pass.items.size(), 1u);
  EXPECT_EQ(pass.items[0].pixelBounds, glm::vec4(1010, 290, 1110, 390));
  EXPECT_EQ(pass.viewport, (eng::PixelRect{0, 0, 1920, 1080}));

  // Letterboxed into a 1280x800 window: scale 2/3, the picture starts 40 px down.
  auto boxed = build({{1920, 1080}, {0, 40}, 2.0f / 3.0f}).passes.at(0);
  EXPECT_EQ(boxed.viewport, (eng::PixelRect{0, 40, 1280, 720}));
  glm::vec4 b = boxed.items.at(0).pixelBounds;
  EXPECT_NEAR(b.x, 1010 * 2 / 3.0f, 1e-3);
  EXPECT_NEAR(b.y, 40 + 290 * 2 / 3.0f, 1e-3);

  // Pivot at the bottom-left, scaled by 2, with a size override of 0.5x0.25 units.
  auto pic = std::make_shared<eng::Sprite>(*sr.picture(graphics.sprites()));
  pic->pivot = {0, 0};
  sr.setPicture(pic);
  sr.size = {0.5f, 0.25f};
  sr.node().setLocalScale({2, 2, 1});
  EXPECT_EQ(build().passes.at(0).items.at(0).pixelBounds, glm::vec4(1060, 290, 1160, 340));
  EXPECT_EQ(sr.bounds()->size(), vec3(1, 0.5f, 0));  // through the runtime's sprite cache
}

TEST_F(RenderOrderTest, FlipsMirrorAboutThePivot) {
  auto& sr = sprite("S", {0, 0, 0});
  auto pic = std::make_shared<eng::Sprite>(*sr.picture(graphics.sprites()));
  pic->pivot = {0, 0.5f};
  sr.setPicture(pic);
  sr.flipX = true;
  auto pass = build().passes.at(0);
  EXPECT_EQ(pass.items.at(0).pixelBounds, glm::vec4(860, 490, 960, 590));  // grows to the left
  // The picture's left edge (u = 0) now lies at the pivot, on the right.
  for (auto& v : pass.vertices) EXPECT_EQ(v.uv.x == 0, v.position.x == 960);
}

TEST_F(RenderOrderTest, WaterTintsOnlyBelowItsHeight) {
  auto& sr = sprite("S", {0, 0, 0});  // from y -0.5 to 0.5
  sr.material = "Water";
  sr.setFloat("_IfMask", 1);
  sr.setColor("_MaskColor", {0.5f, 1, 1, 1});
  sr.setFloat("_AlphaFactor", 0.5f);
  sr.setFloat("_MaskThreshold", 0.25f);
  auto pass = build().passes.at(0);
  // Below the line (pixel y greater than 540 - 25) the colour is halved in red and opacity; above it
  // stays white.
  for (auto& v : pass.vertices) {
    if (v.position.y > 515.0f + 1e-3f) {
      EXPECT_EQ(v.color, eng::Pixel(128, 255, 255, 128));
    } else if (v.position.y < 515.0f - 1e-3f) {
      EXPECT_EQ(v.color, eng::Pixel(255));
    }
  }
  EXPECT_EQ(pass.items.size(), 2u);

  sr.setFloat("_IfMask", 0);
  auto plain = build();
  for (auto& v : plain.passes.at(0).vertices) EXPECT_EQ(v.color, eng::Pixel(255));
}

TEST_F(RenderOrderTest, CamerasDrawInDepthOrderIntoTheirViewports) {
  camera->depth = 2;
  camera->node().setName("Front");
  auto& back = rt.createNode("Back").addComponent<eng::Camera>();
  back.depth = -1;
  back.viewport = {0.5f, 0.5f, 0.5f, 0.5f};  // top-right quarter (origin bottom-left)
  auto list = build();
  ASSERT_EQ(list.passes.size(), 2u);
  EXPECT_EQ(list.passes[0].camera, &back);
  EXPECT_EQ(list.passes[0].viewport, (eng::PixelRect{960, 0, 960, 540}));
  EXPECT_EQ(list.passes[1].camera, camera);
}

TEST_F(RenderOrderTest, BatchingGroupsPicturesWithoutChangingWhatIsSeen) {
  auto shared = eng::Sprite::ofTexture(std::make_shared<eng::Texture2D>(100, 100));
  // A, C and F share a picture. C lies apart from B, so it may move back to A; F overlaps E, so it
  // stays after it.
  sprite("A", {-5, 0, 0}, 0, nullptr, shared);
  sprite("B", {0, 3, 0}, 1);
  sprite("C", {5, 0, 0}, 2, nullptr, shared);
  sprite("E", {5.2f, 0, 0}, 3);
  sprite("F", {5.4f, 0, 0}, 4, nullptr, shared);  // overlaps E: may not move before it
  auto pass = build().passes.at(0);
  EXPECT_EQ(pass.batchRuns(), 5u);
  pass.batch();
  Names order;
  for (auto& item : pass.items) order.push_back(item.source->node().name());
  EXPECT_EQ(order, (Names{"A", "C", "B", "E", "F"}));
  EXPECT_EQ(pass.batchRuns(), 4u);
  // Each item still points at its own triangles.
  for (auto& item : pass.items) {
    glm::vec2 first = pass.vertices[item.firstVertex].position;
    EXPECT_GE(first.x, item.pixelBounds.x);
    EXPECT_LE(first.x, item.pixelBounds.z);
  }
}

TEST_F(RenderOrderTest, PicturesArePreparedOnlyNearTheView) {
  // The view is 19.2 x 10.8 around the origin; one view around it reaches to x 28.8 and y 16.2.
  sprite("Shown", {0, 0, 0});
  sprite("JustOutRight", {12, 0, 0});
  sprite("AViewAway", {28, 0, 0});
  sprite("AViewBelow", {0, -15, 0});
  sprite("FarRight", {40, 0, 0});
  sprite("FarAbove", {0, 30, 0});
  sprite("FarLeftButWide", {-40, 0, 0}).node().setLocalScale({70, 1, 1});  // reaches into the view
  auto prepared = [&](float views) {
    eng::DrawListBuilder builder(rt, graphics.sprites());
    builder.setAheadViews(views);
    std::vector<std::string> names;
    for (const auto& picture : builder.build(eng::TargetMapping::identity({1920, 1080})).scenePictures)
      names.push_back(picture->texture->name);
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_EQ(prepared(1), (Names{"AViewAway", "AViewBelow", "FarLeftButWide", "JustOutRight", "Shown"}));
  EXPECT_EQ(prepared(0), (Names{"FarLeftButWide", "Shown"}));
  EXPECT_EQ(prepared(-1), (Names{"AViewAway", "AViewBelow", "FarAbove", "FarLeftButWide", "FarRight",
                                 "JustOutRight", "Shown"}));
  // The camera moves on: what it comes near is prepared, what it leaves is not.
  camera->node().setPosition({40, 0, -10});
  EXPECT_EQ(prepared(1), (Names{"AViewAway", "FarRight", "JustOutRight"}));
}

}  // namespace
