// Pixel facts of texts drawn with SDL2_ttf through the draw list, on the offscreen video driver.
#include <filesystem>

#include "RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdl/TextService.h"

namespace {

using namespace render_test;

// A screen rectangle in pixels from the bottom-left, inclusive.
struct Box {
  int x0, y0, x1, y1;
};

bool isInk(eng::Pixel p) { return p.x > 60 || p.y > 60 || p.z > 60; }

int inkIn(const eng::Texture2D& s, Box b) {
  int n = 0;
  for (int y = std::max(0, b.y0); y <= std::min(s.height() - 1, b.y1); ++y)
    for (int x = std::max(0, b.x0); x <= std::min(s.width() - 1, b.x1); ++x) n += isInk(s.getPixel(x, y));
  return n;
}
int inkTotal(const eng::Texture2D& s) { return inkIn(s, {0, 0, s.width() - 1, s.height() - 1}); }

class TextRenderTest : public RenderFixture {
 protected:
  TextRenderTest() {
    std::filesystem::copy_file(std::filesystem::path(DOLLHOUSE_TEST_CONTENT) / "fonts.json",
                               contentDir() / "fonts.json");
    text = std::make_unique<platform::TextService>(rt, graphics);
  }

  eng::TextRenderer& label(const std::string& s, glm::vec3 pos, float size = 80) {
    auto& t = rt.createNode("Label").addComponent<eng::TextRenderer>();
    t.node().setPosition(pos);
    t.text = s;
    t.fontSize = size;
    return t;
  }
  // The screen box of a world text's block (camera at the origin, 100 px per unit).
  Box screenBox(eng::TextRenderer& t) {
    auto b = t.bounds(graphics.sprites());
    EXPECT_TRUE(b);
    if (!b) return {0, 0, -1, -1};
    return {int(960 + b->min().x * 100), int(540 + b->min().y * 100), int(960 + b->max().x * 100) - 1,
            int(540 + b->max().y * 100) - 1};
  }
  static Box grow(Box b, int by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }

  std::unique_ptr<platform::TextService> text;
};

TEST_F(TextRenderTest, ChineseTextPutsInkInsideItsBlockOnly) {
  auto& t = label("你好", {-1, 0.5f, 0});
  eng::Texture2D s = shot();
  keepShot(s, "text_nihao");
  Box box = screenBox(t);
  ASSERT_GT(box.x1 - box.x0, 120);  // two glyphs of 80 px
  int w = box.x1 - box.x0;
  // Both characters leave strokes, and nothing is drawn outside the block.
  int left = inkIn(s, {box.x0, box.y0, box.x0 + w / 2, box.y1});
  int right = inkIn(s, {box.x0 + w / 2 + 1, box.y0, box.x1, box.y1});
  EXPECT_GT(left, 400);
  EXPECT_GT(right, 400);
  EXPECT_EQ(inkTotal(s), inkIn(s, grow(box, 2)));
}

TEST_F(TextRenderTest, TransparentColonHidesOnlyTheColon) {
  auto& shown = label("12:34", {0, 2, 0}, 100);
  auto& hidden = label("12<color=#00000000>:</color>34", {0, -2, 0}, 100);
  eng::Texture2D s = shot();
  keepShot(s, "text_clock_colon");
  Box a = screenBox(shown), b = screenBox(hidden);
  // The same layout: the hidden colon still takes its place.
  EXPECT_EQ(a.x1 - a.x0, b.x1 - b.x0);
  EXPECT_EQ(a.y1 - a.y0, b.y1 - b.y0);
  // Column by column: where the shown colon has ink the other text has none, in the middle of the
  // block; everywhere else (the digits) the two look alike.
  int w = a.x1 - a.x0;
  int colonColumns = 0, differing = 0, digitInk = 0;
  for (int dx = 0; dx <= w; ++dx) {
    int inkA = inkIn(s, {a.x0 + dx, a.y0, a.x0 + dx, a.y1});
    int inkB = inkIn(s, {b.x0 + dx, b.y0, b.x0 + dx, b.y1});
    digitInk += inkB;
    if (inkA > 0 && inkB == 0) {
      ++colonColumns;
      EXPECT_GT(dx, w * 3 / 10);
      EXPECT_LT(dx, w * 7 / 10);
    } else if (inkA != inkB) {
      ++differing;
    }
  }
  EXPECT_GE(colonColumns, 5);
  EXPECT_LE(differing, w / 20);
  EXPECT_GT(digitInk, 2000);
}

TEST_F(TextRenderTest, ColourTagsColourTheirRuns) {
  auto& t = label("<color=#ff0000>MM</color><color=#0000ff>MM</color>", {0, 0, 0});
  t.color = {0, 1, 0, 1};
  eng::Texture2D s = shot();
  keepShot(s, "text_colours");
  Box box = screenBox(t);
  int w = box.x1 - box.x0;
  int red = 0, blue = 0, other = 0;
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) {
      eng::Pixel p = s.getPixel(x, y);
      if (!isInk(p)) continue;
      bool leftHalf = x < box.x0 + w / 2;
      if (leftHalf && p.x > 100 && p.y < 30 && p.z < 30)
        ++red;
      else if (!leftHalf && p.z > 100 && p.x < 30 && p.y < 30)
        ++blue;
      else if (p.y > 60)
        ++other;  // the base colour (green) must not show
    }
  EXPECT_GT(red, 500);
  EXPECT_GT(blue, 500);
  EXPECT_EQ(other, 0);
}

TEST_F(TextRenderTest, PicturesAreDrawnOnlyWhenTheTextChanges) {
  auto& a = label("9:05", {-3, 0, 0});
  auto& b = label("9:05", {3, 0, 0});
  shot();
  EXPECT_EQ(text->pictures().rasterized(), 1u);  // two labels, one picture
  shot();
  EXPECT_EQ(text->pictures().rasterized(), 1u);
  a.color.w = 0.5f;  // a fade keeps the picture
  shot();
  EXPECT_EQ(text->pictures().rasterized(), 1u);
  a.text = "9<color=#00000000>:</color>05";
  shot();
  EXPECT_EQ(text->pictures().rasterized(), 2u);
  a.text = "9:05";         // back to the face drawn before
  b.color = {1, 0, 0, 1};  // a new colour is a new picture
  shot();
  EXPECT_EQ(text->pictures().rasterized(), 3u);
}

TEST_F(TextRenderTest, WorldTextFollowsItsAnchorAndFades) {
  auto& t = label("HELLO", {0, 0, 0}, 60);
  t.anchor = eng::TextAnchor::LowerLeft;  // the block's bottom-left on the node
  Box box = screenBox(t);
  EXPECT_NEAR(box.x0, 960, 1);
  EXPECT_NEAR(box.y0, 540, 1);
  eng::Texture2D full = shot();
  t.color.w = 0.5f;
  eng::Texture2D half = shot();
  int brightestFull = 0, brightestHalf = 0;
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) {
      brightestFull = std::max(brightestFull, int(full.getPixel(x, y).x));
      brightestHalf = std::max(brightestHalf, int(half.getPixel(x, y).x));
    }
  EXPECT_GT(brightestFull, 240);
  EXPECT_NEAR(brightestHalf, 128, 8);
  EXPECT_EQ(inkIn(full, {0, 0, 955, 1079}), 0);  // nothing left of the node
}

TEST_F(TextRenderTest, UiTextWrapsAndSitsInItsRectangle) {
  eng::Node& root = rt.createNode("Canvas");
  root.addComponent<eng::CanvasScaler>();
  auto& canvas = root.addComponent<eng::Canvas>();
  canvas.camera = camera;
  eng::Node& n = root.addChild("Hint");
  auto& rect = n.addComponent<eng::RectTransform>();
  rect.setSizeDelta({400, 300});
  rect.setAnchoredPosition({-500, 200});  // canvas units are screen pixels here
  auto& ui = n.addComponent<eng::Text>();
  ui.text = "把衣服拖到小猫身上 drag the clothes onto a friend";
  ui.fontSize = 40;
  ui.alignment = eng::TextAnchor::UpperLeft;
  canvas.refresh();
  eng::Texture2D s = shot();
  keepShot(s, "text_ui_wrapped");
  // The rectangle spans screen x 260..660 and y 590..890 (from the bottom).
  auto r = ui.drawRect(graphics.sprites());
  ASSERT_TRUE(r);
  EXPECT_LE(r->width, 400);
  EXPECT_GT(r->height, 2 * 40);  // wrapped onto several lines
  EXPECT_EQ(inkTotal(s), inkIn(s, {258, 590 + 300 - int(r->height) - 2, 662, 892}));
  EXPECT_GT(inkIn(s, {260, 850, 400, 890}), 200);  // the first line starts at the top left
}

TEST_F(TextRenderTest, GameFontsDrawDigitsAndChinese) {
  for (const char* font : {"Fonts/BRLNSR", "Fonts/华康圆体W7"}) {
    eng::TextRequest r;
    r.font = font;
    r.pixelSize = 48;
    r.text = "12:30 九点";
    auto picture = text->rasterizer().rasterize(r);
    ASSERT_TRUE(picture) << font;
    int ink = 0;
    for (eng::Pixel p : picture->pixels()) ink += p.w > 128;
    EXPECT_GT(ink, 1000) << font;
  }
  eng::TextRequest none;
  none.text = "";
  EXPECT_FALSE(text->rasterizer().rasterize(none));
}

}  // namespace
