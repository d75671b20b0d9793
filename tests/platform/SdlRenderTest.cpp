// Pixel facts of frames drawn through SDL's renderer on the offscreen video driver.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "RenderFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace {

using namespace render_test;
using glm::vec3;

class SdlRenderTest : public RenderFixture {
 protected:
  SdlRenderTest() {
    writeResource("Test/red.svg", svgRect(100, 100, "#ff0000"));
    writeResource("Test/green.svg", svgRect(100, 100, "#00ff00"));
    writeResource("Test/blue.svg", svgRect(100, 100, "#0000ff"));
  }
};

TEST_F(SdlRenderTest, UsesTheAcceleratedRenderer) {
  EXPECT_TRUE(renderer.accelerated()) << renderer.driverName();
}

TEST_F(SdlRenderTest, SpriteShowsAtItsWorldPointAndNowhereElse) {
  sprite("Test/red", {2, 1, 0});  // 1x1 unit: screen x 1110..1210, y 590..690
  eng::Texture2D s = shot();
  keepShot(s, "red_at_2_1");
  ASSERT_EQ(s.size(), glm::ivec2(1920, 1080));
  EXPECT_TRUE(near(s.getPixel(1160, 640), kRed));
  EXPECT_TRUE(near(s.getPixel(1112, 592), kRed));
  EXPECT_TRUE(near(s.getPixel(1207, 687), kRed));
  EXPECT_TRUE(near(s.getPixel(1160, 700), kBlack));
  EXPECT_TRUE(near(s.getPixel(1100, 640), kBlack));
  EXPECT_TRUE(near(s.getPixel(960, 540), kBlack));
  int red = 0, outside = 0;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.getPixel(x, y).x > 128) {
        ++red;
        if (x < 1109 || x > 1210 || y < 589 || y > 690) ++outside;
      }
  EXPECT_NEAR(red, 100 * 100, 250);
  EXPECT_EQ(outside, 0);

  // The camera moves: the sprite moves the other way on the screen.
  camera->node().setPosition({2, 1, -10});
  EXPECT_TRUE(near(shot().getPixel(960, 540), kRed));
}

TEST_F(SdlRenderTest, ALoweredRenderScaleShowsTheSameFrameAtTheFullSize) {
  sprite("Test/red", {2, 1, 0});  // screen x 1110..1210, y 590..690
  sprite("Test/green", {-3, -2, 0}, 0).node().setRotation(glm::angleAxis(0.4f, glm::vec3(0, 0, 1)));
  eng::Texture2D full = shot();
  // Frames far over their time bring the scale down to its lowest.
  renderer.renderScale().setEnabled(true);
  for (int i = 0; i < 20 * int(platform::RenderScale::kWindow); ++i) renderer.renderScale().frameTook(100);
  ASSERT_NEAR(renderer.renderScale().scale(), platform::RenderScale::kLowest, 1e-4);
  eng::Texture2D low = shot();
  keepShot(low, "render_scale_lowest");
  EXPECT_NEAR(renderer.lastStats().renderScale, platform::RenderScale::kLowest, 0.01);
  ASSERT_EQ(low.size(), full.size());
  // The same picture, softer only at the edges: away from them every pixel matches.
  int differ = 0;
  for (int y = 0; y < low.height(); ++y)
    for (int x = 0; x < low.width(); ++x)
      if (!near(low.getPixel(x, y), full.getPixel(x, y), 24)) ++differ;
  EXPECT_TRUE(near(low.getPixel(1160, 640), kRed));
  EXPECT_TRUE(near(low.getPixel(1112 + 4, 592 + 4), kRed));
  EXPECT_TRUE(near(low.getPixel(1100, 640), kBlack));
  EXPECT_TRUE(near(low.getPixel(660, 340), kGreen));
  EXPECT_LT(differ, 4 * 2 * 400) << "more pixels differ than the edges of two pictures hold";
}

TEST_F(SdlRenderTest, HigherSortingOrderDrawsInFront) {
  struct Case {
    int red, blue;
    eng::Pixel seen;
  };
  for (const Case& c : {Case{1, 2, kBlue}, Case{2, 1, kRed}, Case{-5, -6, kRed}}) {
    auto& r = sprite("Test/red", {0, 0, 0}, c.red);
    auto& b = sprite("Test/blue", {0.2f, 0, 0}, c.blue);
    EXPECT_TRUE(near(shot().getPixel(980, 540), c.seen)) << "red " << c.red << ", blue " << c.blue;
    rt.destroy(r.node());
    rt.destroy(b.node());
    rt.flushDestroyed();
  }
  // Same order: the nearer one (smaller z) is in front, whatever the tree order.
  sprite("Test/red", {0, 0, -1});
  sprite("Test/blue", {0, 0, 0});
  EXPECT_TRUE(near(shot().getPixel(960, 540), kRed));
}

TEST_F(SdlRenderTest, SortingGroupDrawsItsSubtreeAsOne) {
  eng::Node& group = rt.createNode("Group");
  group.addComponent<eng::SortingGroup>().sortingOrder = 0;
  sprite("Test/red", {0, 0, 0}, 1000, &group);  // huge order, but inside a group at 0
  sprite("Test/green", {0.5f, 0, 0}, 5);        // overlaps the red square's right half
  sprite("Test/blue", {-0.5f, 0, 0}, -1);       // behind the group
  eng::Texture2D s = shot();
  keepShot(s, "sorting_group");
  EXPECT_TRUE(near(s.getPixel(990, 540), kGreen));  // green over red
  EXPECT_TRUE(near(s.getPixel(930, 540), kRed));    // red over blue
  EXPECT_TRUE(near(s.getPixel(890, 540), kBlue));

  group.getComponent<eng::SortingGroup>()->setEnabled(false);  // now the red's own order counts
  EXPECT_TRUE(near(shot().getPixel(990, 540), kRed));
}

TEST_F(SdlRenderTest, WaterTintsOnlyBelowItsHeight) {
  auto& sr = sprite("Test/red", {0, 0, 0});
  sr.size = {2, 2};                // screen 860..1060 wide, 440..640 high
  sr.node().setEuler({0, 0, 30});  // the line stays level in the world however the sprite turns
  sr.material = "Water";
  sr.setFloat("_IfMask", 1);
  sr.setColor("_MaskColor", {1, 1, 1, 1});
  sr.setFloat("_AlphaFactor", 0.5f);
  sr.setFloat("_MaskThreshold", 0.2f);  // screen y 560
  eng::Texture2D s = shot();
  keepShot(s, "water");
  EXPECT_TRUE(near(s.getPixel(960, 600), kRed));
  EXPECT_TRUE(near(s.getPixel(960, 565), kRed));
  EXPECT_TRUE(near(s.getPixel(960, 555), {128, 0, 0, 255}));  // half opacity over black
  EXPECT_TRUE(near(s.getPixel(960, 480), {128, 0, 0, 255}));

  sr.setColor("_MaskColor", {0.5f, 1, 1, 1});
  sr.setFloat("_AlphaFactor", 1);
  EXPECT_TRUE(near(shot().getPixel(960, 480), {128, 0, 0, 255}));  // tinted, opaque

  sr.setFloat("_IfMask", 0);
  EXPECT_TRUE(near(shot().getPixel(960, 480), kRed));
  sr.material = "Sprite";
  sr.setFloat("_IfMask", 1);
  EXPECT_TRUE(near(shot().getPixel(960, 480), kRed));
}

TEST_F(SdlRenderTest, TranslucentPicturesBlendWithStraightAlpha) {
  // Cairo rasterises premultiplied: without the conversion a half-transparent red would show at a
  // quarter brightness over black, and pinkish-grey instead of pink over white.
  writeResource("Test/half_red.svg", svgRect(100, 100, "#ff0000", "fill-opacity=\"0.5\""));
  writeResource("Test/white.svg", svgRect(100, 100, "#ffffff"));
  sprite("Test/half_red", {0, 0, 0}, 1);
  sprite("Test/half_red", {2, 0, 0}, 1);
  sprite("Test/white", {2, 0, 0}, 0);
  auto& tinted = sprite("Test/white", {-2, 0, 0});
  tinted.color = {0, 0, 1, 0.5f};
  eng::Texture2D s = shot();
  EXPECT_TRUE(near(s.getPixel(960, 540), {128, 0, 0, 255}));
  EXPECT_TRUE(near(s.getPixel(1160, 540), {255, 128, 128, 255}));
  EXPECT_TRUE(near(s.getPixel(760, 540), {0, 0, 128, 255}));
}

TEST_F(SdlRenderTest, SvgSizeAndPivotComeFromTheFile) {
  writeResource("Test/wide.svg", svgRect(250, 120, "#00ff00"));
  writeResource("Test/corner.svg", svgRect(50, 50, "#0000ff"));
  writeResource("Test/corner.sprite.json", R"({"pivot": [0, 0]})");
  auto& wide = sprite("Test/wide", {0, 0, 0});
  auto& corner = sprite("Test/corner", {-5, -3, 0});
  EXPECT_EQ(wide.drawSize(graphics.sprites()), glm::vec2(2.5f, 1.2f));
  EXPECT_EQ(corner.picture(graphics.sprites())->pivot, glm::vec2(0, 0));

  eng::Texture2D s = shot();
  keepShot(s, "svg_size");
  // 250x120 px centred on the screen centre.
  auto green = [&](int x, int y) { return s.getPixel(x, y).y > 128; };
  EXPECT_TRUE(green(836, 481) && green(1083, 598));
  EXPECT_FALSE(green(833, 540) || green(1087, 540) || green(960, 478) || green(960, 602));
  // Pivot bottom-left: the square grows up and right from world (-5, -3) = screen (460, 240).
  auto blue = [&](int x, int y) { return s.getPixel(x, y).z > 128; };
  EXPECT_TRUE(blue(462, 242) && blue(507, 287));
  EXPECT_FALSE(blue(457, 260) || blue(480, 237) || blue(513, 260));
}

TEST_F(SdlRenderTest, MissingOrBrokenPictureDrawsNothingAndSaysSo) {
  writeResource("Test/broken.svg", "<svg width=\"100\" height=\"100\"><rect");  // cut off
  sprite("Test/nothing", {0, 0, 0});
  sprite("Test/broken", {1, 0, 0});
  sprite("Test/red", {3, 0, 0});
  eng::Texture2D s = shot();
  EXPECT_TRUE(near(s.getPixel(960, 540), kBlack));
  EXPECT_TRUE(near(s.getPixel(1060, 540), kBlack));
  EXPECT_TRUE(near(s.getPixel(1260, 540), kRed));  // the rest of the frame still draws
  shot();
  const auto& lines = rt.log().recent();
  auto mentions = [&](const std::string& what) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(what) != l.npos; });
  };
  EXPECT_EQ(mentions("Test/nothing"), 1);  // once, not every frame
  EXPECT_EQ(mentions("broken.svg"), 1);
}

TEST_F(SdlRenderTest, CameraViewportAndLayerMask) {
  sprite("Test/red", {0, 0, 0});
  sprite("Test/blue", {0, 0, 0}, 1).node().setLayer(5);
  camera->viewport = {0.5f, 0, 0.5f, 1};  // right half: the view is 9.6 x 10.8 units
  camera->cullingMask = ~eng::layerBit(5);
  camera->clearColor = {0, 0.5f, 0, 1};
  eng::Texture2D s = shot();
  keepShot(s, "viewport");
  EXPECT_TRUE(near(s.getPixel(1440, 540), kRed));
  EXPECT_TRUE(near(s.getPixel(1600, 540), {0, 128, 0, 255}));
  EXPECT_TRUE(near(s.getPixel(400, 540), kBlack));  // no camera draws the left half
}

TEST_F(SdlRenderTest, RenderTextureReadsBackAndRoundTripsThroughPng) {
  // A second camera sees 2x1 units around (10, 0) into a 200x100 target: a red square on the left, a
  // green one on the right, cleared to transparent.
  sprite("Test/red", {9.5f, 0, 0});
  sprite("Test/green", {10.5f, 0, 0}).color.w = 0.5f;
  auto& thumbCam = rt.createNode("ThumbCamera").addComponent<eng::Camera>();
  thumbCam.node().setPosition({10, 0, -10});
  thumbCam.orthographicSize = 0.5f;
  thumbCam.clearColor = {0, 0, 0, 0};
  auto target = std::make_shared<eng::RenderTexture>(200, 100);
  graphics.renderCamera(thumbCam, *target);
  eng::Texture2D pixels = target->readPixels();
  keepShot(pixels, "render_texture");
  ASSERT_EQ(pixels.size(), glm::ivec2(200, 100));
  EXPECT_TRUE(near(pixels.getPixel(50, 50), kRed));
  // Half-transparent green over a transparent clear: blending leaves half alpha and green scaled by it.
  EXPECT_TRUE(near(pixels.getPixel(150, 50), {0, 128, 0, 128}));

  auto file = contentDir() / "thumb.mpng";
  ASSERT_TRUE(platform::savePng(pixels, file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(rgba->w, 200);
  ASSERT_EQ(rgba->h, 100);
  int differing = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
      if (eng::Pixel(p[0], p[1], p[2], p[3]) != pixels.getPixel(x, 99 - y))
        ++differing;  // file: top row first
    }
  SDL_FreeSurface(rgba);
  EXPECT_EQ(differing, 0);
  auto again = platform::loadPicture(file);
  ASSERT_TRUE(again);
  EXPECT_TRUE(std::equal(again->pixels().begin(), again->pixels().end(), pixels.pixels().begin()));

  // The target shown as a sprite on the main screen: 200x100 px = 2x1 units at the origin.
  sprite("", {0, 0, 0}).setPicture(eng::Sprite::ofRenderTexture(target));
  eng::Texture2D s = shot();
  EXPECT_TRUE(near(s.getPixel(910, 540), kRed));
}

TEST_F(SdlRenderTest, CameraWithATargetTextureDrawsIntoItEveryFrame) {
  sprite("Test/blue", {20, 0, 0});
  auto& cam = rt.createNode("TargetCamera").addComponent<eng::Camera>();
  cam.node().setPosition({20, 0, -10});
  cam.orthographicSize = 0.25f;
  cam.targetTexture = std::make_shared<eng::RenderTexture>(64, 32);
  renderer.drawFrame();
  EXPECT_TRUE(near(cam.targetTexture->readPixels().getPixel(32, 16), kBlue));
  EXPECT_TRUE(near(renderer.capture().getPixel(960, 540), kBlack));  // the screen does not show it
}

TEST_F(SdlRenderTest, PaintedTextureShowsAndUpdatesAfterApply) {
  auto paint = std::make_shared<eng::Texture2D>(100, 100);
  paint->fill({255, 255, 255, 255});
  paint->setPixel(10, 10, {255, 0, 0, 255});  // near the bottom-left corner
  paint->apply();
  auto& sr = sprite("", {0, 0, 0});
  sr.setPicture(eng::Sprite::ofTexture(paint));
  eng::Texture2D s = shot();
  EXPECT_TRUE(near(s.getPixel(920, 500), kRed, 40));  // pixel (10, 10) of a 100 px square at (910, 490)
  EXPECT_TRUE(near(s.getPixel(1000, 580), kWhite));

  for (int y = 50; y < 100; ++y)
    for (int x = 0; x < 100; ++x) paint->setPixel(x, y, {0, 0, 255, 255});
  EXPECT_TRUE(near(shot().getPixel(960, 580), kWhite));  // not applied yet
  paint->apply();
  EXPECT_TRUE(near(shot().getPixel(960, 580), kBlue));
}

TEST_F(SdlRenderTest, WidePictureIsCutIntoTilesDrawnWhereSeen) {
  // 10000 px wide: left half red, right half blue. Only the tiles in view are rasterised.
  writeResource("Test/long.svg",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10000\" height=\"200\">"
                "<rect width=\"5000\" height=\"200\" fill=\"#ff0000\"/>"
                "<rect x=\"5000\" width=\"5000\" height=\"200\" fill=\"#0000ff\"/></svg>");
  sprite("Test/long", {0, 0, 0});  // world x -50..50
  eng::Texture2D s = shot();
  EXPECT_TRUE(near(s.getPixel(900, 540), kRed));
  EXPECT_TRUE(near(s.getPixel(1020, 540), kBlue));
  EXPECT_TRUE(near(s.getPixel(960, 700), kBlack));
  size_t texturesNearTheMiddle = renderer.lastStats().textures;
  EXPECT_LE(texturesNearTheMiddle, 3u);  // of five tiles

  camera->node().setPosition({-45, 0, -10});
  EXPECT_TRUE(near(shot().getPixel(960, 540), kRed));
  camera->node().setPosition({45, 0, -10});
  EXPECT_TRUE(near(shot().getPixel(960, 540), kBlue));
}

TEST_F(SdlRenderTest, UprightSpritesAtTheirOwnSizeDrawTexelForPixel) {
  // Half a pixel off the grid, an upright sprite at its own size is snapped to whole pixels and drawn
  // sharp: every pixel across it is full red or black. Turned, it is filtered: its edges blend.
  writeResource("Test/inset.svg",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                "<rect x=\"10\" y=\"10\" width=\"80\" height=\"80\" fill=\"#ff0000\"/></svg>");
  sprite("Test/inset", {3, 0, 0}).node().setEuler({0, 0, 10});
  sprite("Test/inset", {0.005f, 0.005f, 0}, 1);  // drawn after it: each keeps its own sampling
  eng::Texture2D s = shot();
  keepShot(s, "snapped_and_turned");
  int partial = 0, red = 0;
  for (int x = 880; x < 1040; ++x) {
    int r = s.getPixel(x, 540).x;
    red += r > 250;
    partial += r > 5 && r < 250;
  }
  EXPECT_EQ(partial, 0);
  EXPECT_EQ(red, 80);
  int blended = 0;
  for (int x = 1200; x < 1320; ++x) blended += s.getPixel(x, 560).x > 5 && s.getPixel(x, 560).x < 250;
  EXPECT_GT(blended, 0);
}

TEST_F(SdlRenderTest, PicturesOfShownScenesAreMadeAheadAndReleasedWhenNoLongerShown) {
  sprite("Test/red", {0, 0, 0});
  eng::Node& green = sprite("Test/green", {25, 0, 0}).node();  // a screen and a bit to the right
  eng::Node& hidden = rt.createNode("Hidden");
  hidden.setActive(false);
  sprite("Test/blue", {-25, 0, 0}, 0, &hidden);
  EXPECT_EQ(renderer.lastStats().pictures, 0u);
  renderer.render();
  EXPECT_TRUE(near(shot().getPixel(960, 540), kRed));
  renderUntilSettled();
  // Out of view but in a shown scene: ready before it is seen. Under an inactive node: not held, but
  // made into the disk cache on the side.
  EXPECT_EQ(renderer.lastStats().pictures, 2u);
  auto cached = [&] {
    std::error_code ec;
    auto entries = fs::directory_iterator(contentDir() / "cache", ec);
    return ec ? 0 : std::distance(entries, fs::directory_iterator());
  };
  for (int i = 0; i < 400 && cached() < 3; ++i) SDL_Delay(5);
  EXPECT_EQ(cached(), 3);
  EXPECT_EQ(renderer.lastStats().pictures, 2u);
  camera->node().setPosition({25, 0, -10});
  renderer.render();
  EXPECT_TRUE(near(shot().getPixel(960, 540), kGreen));

  // The scene not shown any more: its pictures go after a while, and come back when it shows again.
  green.setActive(false);
  hidden.setActive(true);
  camera->node().setPosition({0, 0, -10});
  for (uint64_t i = 0; i <= platform::PictureCache::kKeepFrames + 1; ++i) renderer.render();
  renderUntilSettled();
  EXPECT_EQ(renderer.lastStats().pictures, 2u);  // red and blue
  camera->node().setPosition({-25, 0, -10});
  EXPECT_TRUE(near(shot().getPixel(960, 540), kBlue));
}

TEST_F(SdlRenderTest, PicturesFarFromTheViewAreNotHeldAndComeBackAheadOfIt) {
  // A long floor: a room at each end, two and a half screens apart, beyond what is prepared ahead.
  sprite("Test/red", {0, 0, 0});
  sprite("Test/blue", {48, 0, 0});
  renderUntilSettled();
  EXPECT_EQ(renderer.lastStats().pictures, 1u);  // only the red room near the view
  // Halfway there: the blue room is a view and a half away, within reach now, made before it is seen.
  camera->node().setPosition({24, 0, -10});
  renderUntilSettled();
  EXPECT_EQ(renderer.lastStats().pictures, 2u);
  // At the far end the red room is left behind: it goes after a while; the blue one is drawn.
  camera->node().setPosition({48, 0, -10});
  for (uint64_t i = 0; i <= platform::PictureCache::kKeepFrames + 1; ++i) renderer.render();
  EXPECT_EQ(renderer.lastStats().pictures, 1u);
  EXPECT_TRUE(near(shot().getPixel(960, 540), kBlue));
  // Back in one jump (faster than any pan): the red room is drawn at once all the same.
  camera->node().setPosition({0, 0, -10});
  renderer.render();
  EXPECT_TRUE(near(shot().getPixel(960, 540), kRed));
}

class TightBudgetTest : public RenderFixture {
 protected:
  TightBudgetTest() : RenderFixture({1920, 1080}, 1) {
    for (const char* name : {"a", "b", "c"})
      writeResource(std::string("Test/") + name + ".svg", svgRect(600, 600, "#ff0000"));
  }
};

TEST_F(TightBudgetTest, PicturesNotDrawnLatelyAreReleasedOverTheBudget) {
  // Pictures too large for the atlas hold a texture each; over the budget, only what the last frame
  // drew stays, and a released picture comes back when it is seen again.
  sprite("Test/a", {0, 0, 0});
  sprite("Test/b", {30, 0, 0});
  sprite("Test/c", {60, 0, 0});
  for (float x : {0.0f, 30.0f, 60.0f, 0.0f}) {
    camera->node().setPosition({x, 0, -10});
    renderer.render();
    EXPECT_EQ(renderer.lastStats().pictures, 1u) << "camera at " << x;
    EXPECT_TRUE(near(shot().getPixel(960, 540), kRed));
  }
}

class LetterboxTest : public RenderFixture {
 protected:
  LetterboxTest() : RenderFixture({1280, 800}) {
    writeResource("Test/red.svg", svgRect(100, 100, "#ff0000"));
  }
};

TEST_F(LetterboxTest, DesignScreenFitsTheWindowWithBars) {
  sprite("Test/red", {0, 0, 0});
  camera->clearColor = {1, 1, 1, 1};
  renderer.render();
  // The 1920x1080 screen shows at 2/3 scale: 1280x720 with 40 px bars above and below.
  std::vector<eng::Pixel> out(1280 * 800);
  ASSERT_EQ(SDL_RenderReadPixels(renderer.handle(), nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), 1280 * 4),
            0);
  auto at = [&](int x, int yFromTop) { return out[size_t(yFromTop) * 1280 + x]; };
  EXPECT_TRUE(near(at(640, 10), kBlack));        // top bar
  EXPECT_TRUE(near(at(640, 790), kBlack));       // bottom bar
  EXPECT_TRUE(near(at(10, 50), kWhite));         // the camera's clear colour fills the screen
  EXPECT_TRUE(near(at(640, 400), kRed));         // the centre
  EXPECT_TRUE(near(at(640 + 36, 400), kWhite));  // 100 px at 2/3 scale: 33 px from the centre
  EXPECT_TRUE(near(at(640 + 30, 400), kRed));

  EXPECT_EQ(renderer.windowToScreen({640, 400}), glm::vec2(960, 540));
  EXPECT_EQ(renderer.windowToScreen({0, 40}), glm::vec2(0, 1080));
  eng::Texture2D s = renderer.capture();
  EXPECT_EQ(s.size(), glm::ivec2(1280, 720));
}

}  // namespace
