#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "game/input/InputFixture.h"
#include "input/MyCollButton.h"
#include "props/paint/Brush.h"
#include "props/paint/MyPainter.h"
#include "props/paint/Paint.h"

namespace {

using eng::Pixel;

// A board 4 x 2 units at the origin (a 400 x 200 picture, one picture pixel per screen pixel), painted
// by real fingers through the pointer events; three brushes below it.
class PaintTest : public gametest::InputFixture {
 protected:
  PaintTest() {
    ShowFloor(-9.6f, 30);
    eng::Node& painter = main().addRoot("Easel");
    painter_ = &painter.addComponent<game::MyPainter>();
    eng::Node& paper = painter.addChild("Paper");
    paper.addComponent<eng::BoxCollider2D>().size = {4, 2};
    auto& shown = paper.addComponent<eng::SpriteRenderer>();
    shown.size = {4, 2};
    paint_ = &paper.addComponent<game::Paint>();
    paint_->uiTex = &shown;
    red_ = &AddBrush("Red", {-1, -2}, {1, 0, 0, 1}, 10);
    blue_ = &AddBrush("Blue", {0, -2}, {0, 0, 1, 1}, 4);
    eraser_ = &AddBrush("Eraser", {1, -2}, game::Paint::kEraser, 20);
    step(2);
  }

  game::Brush& AddBrush(const std::string& name, glm::vec2 at, eng::Color color, int size) {
    eng::Node& n = painter_->node().addChild(name);
    n.setPosition(glm::vec3(at, -0.1f));
    n.addComponent<eng::BoxCollider>().size = {0.5f, 0.5f, 0.2f};
    n.addComponent<game::MyCollButton>();
    auto& brush = n.addComponent<game::Brush>();
    brush.myPainter = painter_;
    brush.color = color;
    brush.brushSize = size;
    return brush;
  }

  // The picture pixel at a world point of the board.
  Pixel At(glm::vec2 world) {
    glm::vec2 p = paint_->ScreenToPicture(Screen(world));
    return paint_->MyTex()->getPixel(int(std::lround(p.x)), int(std::lround(p.y)));
  }
  int Painted() {
    int n = 0;
    for (Pixel p : paint_->MyTex()->pixels()) n += p.w > 0;
    return n;
  }
  void TapAt(glm::vec2 world) {
    Down(1, Screen(world));
    step();
    Up(1);
    step();
  }
  void Tap(game::Brush& b) { TapAt(glm::vec2(b.node().position())); }
  // One finger goes down at `from`, moves to `to` in one frame, and lifts.
  void Stroke(glm::vec2 from, glm::vec2 to, int finger = 1) {
    Down(finger, Screen(from));
    step();
    Move(finger, Screen(to));
    step();
    Up(finger);
    step();
  }
  bool Rubbing() {
    for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
      if (item.live() && item->audioname == "eraser" && item->source().isPlaying()) return true;
    return false;
  }

  game::MyPainter* painter_ = nullptr;
  game::Paint* paint_ = nullptr;
  game::Brush *red_ = nullptr, *blue_ = nullptr, *eraser_ = nullptr;
};

TEST_F(PaintTest, TheBrushesPickAndPutDownOneAtATime) {
  const glm::vec3 redAt = red_->node().localPosition();
  Tap(*red_);
  EXPECT_NEAR(red_->node().localPosition().y, redAt.y + 0.2f, 1e-5f);
  EXPECT_EQ(paint_->choosedColor, eng::Color(1, 0, 0, 1));
  EXPECT_EQ(paint_->brushSize, 10);

  Tap(*blue_);
  EXPECT_EQ(red_->node().localPosition(), redAt);
  EXPECT_TRUE(blue_->isChoosed);
  EXPECT_EQ(paint_->choosedColor, eng::Color(0, 0, 1, 1));

  // Red again right after blue: red is picked (it was put down by blue, not left half picked).
  Tap(*red_);
  EXPECT_TRUE(red_->isChoosed);
  EXPECT_TRUE(paint_->canDraw);
  EXPECT_EQ(paint_->choosedColor, eng::Color(1, 0, 0, 1));

  // The picked brush tapped again goes down and the board stops painting.
  Tap(*red_);
  EXPECT_EQ(red_->node().localPosition(), redAt);
  EXPECT_FALSE(paint_->canDraw);
  Stroke({-1, 0}, {1, 0});
  EXPECT_EQ(Painted(), 0);
}

TEST_F(PaintTest, BeforeAnyBrushTheBoardPaintsWhiteDabsOfRadiusFifty) {
  TapAt({0, 0});
  EXPECT_EQ(At({0, 0}), Pixel(255, 255, 255, 255));
  EXPECT_EQ(At({0.49f, 0}), Pixel(255, 255, 255, 255));
  EXPECT_EQ(At({0.52f, 0}), Pixel(0));
  EXPECT_EQ(At({0, -0.52f}), Pixel(0));
}

TEST_F(PaintTest, AFastStrokePaintsAnUnbrokenLineUnderTheFingerOnly) {
  Tap(*blue_);
  Stroke({-1.5f, 0.2f}, {1.5f, 0.2f});  // 300 screen pixels in one frame
  for (float x = -1.5f; x <= 1.5f; x += 0.01f)
    ASSERT_EQ(At({x, 0.2f}), Pixel(0, 0, 255, 255)) << "at x " << x;
  EXPECT_EQ(At({0, 0.2f + 0.06f}), Pixel(0));  // radius 4 picture pixels
  EXPECT_EQ(At({-1.6f, 0.2f}), Pixel(0));
  EXPECT_EQ(At({1.6f, 0.2f}), Pixel(0));
  EXPECT_EQ(At({0, -0.5f}), Pixel(0));
}

TEST_F(PaintTest, AStrokeIsTheTrailOfDabsLaidAlongItsWay) {
  struct Way {
    glm::vec2 from, to;
    int radius;
  };
  for (const Way& w : {Way{{-1.5f, -0.6f}, {1.2f, 0.7f}, 10}, Way{{0.3f, 0.8f}, {0.25f, -0.9f}, 50},
                       Way{{-1.0f, 0.1f}, {1.0f, 0.1f}, 3}, Way{{0.5f, 0.5f}, {0.5f, 0.5f}, 20}}) {
    paint_->brushSize = w.radius;
    paint_->MyTex()->fill(Pixel(0));
    paint_->PaintStroke(Screen(w.from), Screen(w.to));
    std::vector<Pixel> stroke(paint_->MyTex()->pixels().begin(), paint_->MyTex()->pixels().end());
    paint_->MyTex()->fill(Pixel(0));
    const glm::vec2 a = Screen(w.from), b = Screen(w.to);
    const int steps = std::max(1, int(glm::distance(a, b) / 0.25f));
    for (int k = 0; k <= steps; ++k) paint_->CheckPoint(a + (b - a) * (float(k) / float(steps)));
    // They differ at most on the rim, where a dab's edge grazes a pixel centre.
    const glm::vec2 pa = paint_->ScreenToPicture(a), pb = paint_->ScreenToPicture(b);
    const int width = paint_->MyTex()->width();
    int painted = 0, inside = 0;
    for (size_t i = 0; i < stroke.size(); ++i) {
      painted += stroke[i].w > 0;
      if (stroke[i] == paint_->MyTex()->pixels()[i]) continue;
      const glm::vec2 p{float(int(i) % width), float(int(i) / width)};
      const glm::vec2 d = pb - pa;
      const float t = glm::dot(d, d) > 0 ? std::clamp(glm::dot(p - pa, d) / glm::dot(d, d), 0.0f, 1.0f) : 0;
      if (glm::distance(p, pa + d * t) < float(w.radius) - 1.0f) ++inside;
    }
    EXPECT_GT(painted, 0);
    EXPECT_EQ(inside, 0) << "radius " << w.radius;
  }
}

TEST_F(PaintTest, ADabAtTheEdgeAndAStrokeOffTheBoardPaintOnlyInsideIt) {
  Tap(*red_);
  const auto& tex = *paint_->MyTex();
  paint_->CheckPoint(Screen({1.99f, 0}));  // a dab whose circle reaches past the right edge
  EXPECT_EQ(tex.getPixel(399, 100), Pixel(255, 0, 0, 255));
  EXPECT_EQ(tex.getPixel(390, 100), Pixel(255, 0, 0, 255));
  int before = Painted();
  paint_->CheckPoint(Screen({2.05f, 0}));  // centre off the board: nothing
  EXPECT_EQ(Painted(), before);
  // A stroke running off the board paints up to the edge and stops.
  paint_->PaintStroke(Screen({1.0f, -0.5f}), Screen({3.0f, -0.5f}));
  EXPECT_EQ(tex.getPixel(398, 50), Pixel(255, 0, 0, 255));
  EXPECT_EQ(tex.getPixel(300, 50), Pixel(255, 0, 0, 255));
  EXPECT_EQ(tex.size(), glm::ivec2(400, 200));
}

TEST_F(PaintTest, TheEraserClearsToTransparentAndRubsAudiblyUntilTheFingerLifts) {
  Tap(*red_);
  Stroke({-1, 0}, {1, 0});
  ASSERT_EQ(At({0, 0}), Pixel(255, 0, 0, 255));
  Tap(*eraser_);
  EXPECT_FALSE(Rubbing());
  Down(1, Screen({0, 0.5f}));
  step();
  EXPECT_TRUE(Rubbing());
  Move(1, Screen({0, -0.5f}));
  step();
  stepSeconds(1.0);
  EXPECT_TRUE(Rubbing());  // a loop, for as long as the finger is down
  EXPECT_EQ(At({0, 0}), Pixel(255, 255, 255, 0));
  EXPECT_EQ(At({-0.8f, 0}), Pixel(255, 0, 0, 255));  // only under the finger
  Up(1);
  step();
  EXPECT_FALSE(Rubbing());
}

TEST_F(PaintTest, TwoFingersPaintTwoStrokesAndTheCameraStaysStillMeanwhile) {
  Tap(*blue_);
  const float camAt = camX();
  Down(1, Screen({-1.5f, 0.5f}));
  Down(2, Screen({1.5f, 0.5f}));
  step();
  EXPECT_FALSE(panner().canUse);
  EXPECT_EQ(paint_->FingerCount(), 2);
  Move(1, Screen({-1.5f, -0.5f}));
  Move(2, Screen({1.5f, -0.5f}));
  step();
  Up(1);
  step();
  EXPECT_FALSE(panner().canUse);  // the other finger still paints
  Up(2);
  step();
  EXPECT_TRUE(panner().canUse);
  EXPECT_EQ(camX(), camAt);
  EXPECT_EQ(At({-1.5f, 0}), Pixel(0, 0, 255, 255));
  EXPECT_EQ(At({1.5f, 0}), Pixel(0, 0, 255, 255));
  EXPECT_EQ(At({0, 0}), Pixel(0));  // the fingers are not joined by a line
}

TEST_F(PaintTest, ABoardSwitchedOffUnderAFingerGivesThePanningBackAndFallsSilent) {
  Tap(*eraser_);
  Down(1, Screen({0, 0}));
  step();
  ASSERT_TRUE(Rubbing());
  ASSERT_FALSE(panner().canUse);
  painter_->node().setActive(false);
  step();
  EXPECT_FALSE(Rubbing());
  EXPECT_TRUE(panner().canUse);
  Up(1);
  step();
}

}  // namespace
