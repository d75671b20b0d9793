/*
 * Simulated fingers pick brushes and draw on a small board, and the tests read the resulting lines
 * point by point. A tapped brush hands its colour and width to the painter, and strokes on the
 * glass become lines kept in the board's list, oldest first. The tests cover picking and dropping
 * a brush, strokes that cross the board's edge, and two fingers at once with a limit on the number
 * of lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "game/input/InputFixture.h"
#include "input/MyCollButton.h"
#include "props/paint/Brush_Line.h"
#include "props/paint/MyPaint_Line.h"
#include "props/paint/Paint_LineRenderer.h"

namespace {

// A light board 4 x 2 units at the origin, drawn on by real fingers, with two brushes below it.
class LineBoardTest : public gametest::InputFixture {
 protected:
  // The collider sits on "Glass", a child of the painter, so the board covers x from -2 to 2 and y
  // from -1 to 1. Both brushes lie at y = -2, outside it, so that tapping them draws nothing. The
  // two steps let the parts start before a test touches them.
  LineBoardTest() {
    ShowFloor(-9.6f, 30);
    eng::Node& painter = main().addRoot("LightBoard");
    painter_ = &painter.addComponent<game::MyPaint_Line>();
    eng::Node& glass = painter.addChild("Glass");
    glass.addComponent<eng::BoxCollider2D>().size = {4, 2};
    board_ = &glass.addComponent<game::Paint_LineRenderer>();
    cyan_ = &AddBrush("Cyan", {-1, -2}, {0, 1, 1, 1}, 0.2f);
    lime_ = &AddBrush("Lime", {1, -2}, {0.6f, 1, 0.2f, 1}, 0.05f);
    step(2);
  }

  // The position is given in world units though the node is the painter's child. The painter,
  // colour and width are set before the first step.
  game::Brush_Line& AddBrush(const std::string& name, glm::vec2 at, eng::Color color, float width) {
    eng::Node& n = painter_->node().addChild(name);
    n.setPosition(glm::vec3(at, -0.1f));
    n.addComponent<eng::BoxCollider>().size = {0.5f, 0.5f, 0.2f};
    n.addComponent<game::MyCollButton>();
    auto& brush = n.addComponent<game::Brush_Line>();
    brush.myPainter = painter_;
    brush.color = color;
    brush.brushSize = width;
    return brush;
  }
  void Tap(game::Brush_Line& b) {
    Down(1, Screen(glm::vec2(b.node().position())));
    step();
    Up(1);
    step();
  }
  // A finger goes down at the first point, moves through the others one frame each, and lifts.
  void Stroke(const std::vector<glm::vec2>& way, int finger = 1) {
    // The way needs at least one point. Each further point gets a frame of its own, because two
    // moves within one frame could leave the board seeing just the last.
    Down(finger, Screen(way.front()));
    step();
    for (size_t i = 1; i < way.size(); ++i) {
      Move(finger, Screen(way[i]));
      step();
    }
    Up(finger);
    step();
  }
  // Leaves out entries whose line has been destroyed, so an index here counts the lines still
  // there.
  std::vector<eng::LineRenderer*> Lines() {
    std::vector<eng::LineRenderer*> out;
    for (const auto& l : board_->lines)
      if (l.live()) out.push_back(l.get());
    return out;
  }

  // Plain pointers to components that belong to the scene's nodes; the fixture does not free them.
  game::MyPaint_Line* painter_ = nullptr;
  game::Paint_LineRenderer* board_ = nullptr;
  game::Brush_Line *cyan_ = nullptr, *lime_ = nullptr;
};

TEST_F(LineBoardTest, BrushesPickColourAndWidthAndThePickedOneTappedAgainStopsTheBoard) {
  Stroke({{-1, 0}, {0, 0}});
  ASSERT_EQ(Lines().size(), 1u);  // before any brush: white, 0.1 wide
  EXPECT_EQ(Lines()[0]->startColor, eng::Color(1));
  EXPECT_FLOAT_EQ(Lines()[0]->startWidth, 0.1f);

  const float cyanY = cyan_->node().localPosition().y;
  Tap(*cyan_);
  // The picked brush stands 0.2 higher than its resting place, and picking another puts it back
  // down.
  EXPECT_NEAR(cyan_->node().localPosition().y, cyanY + 0.2f, 1e-5f);
  Tap(*lime_);
  EXPECT_FLOAT_EQ(cyan_->node().localPosition().y, cyanY);
  Stroke({{-1, 0.5f}, {0, 0.5f}});
  EXPECT_EQ(Lines()[1]->startColor, eng::Color(0.6f, 1, 0.2f, 1));
  EXPECT_FLOAT_EQ(Lines()[1]->startWidth, 0.05f);

  // Lime is the picked brush, so this tap drops it and drawing is off. The stroke that follows
  // must leave the count at 2.
  Tap(*lime_);
  EXPECT_FALSE(board_->canDraw);
  Stroke({{-1, -0.5f}, {0, -0.5f}});
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(LineBoardTest, AStrokeThatLeavesTheBoardAndComesBackMakesTwoLinesInsideIt) {
  // The way goes off the top at (1.5, 1.5), which ends the first line, and returns at (1.2, 0.5),
  // which starts the second. The step back from -1.0 to -1.05 is shorter than 0.1 and adds no
  // point.
  Stroke({{-1.5f, 0}, {-1.0f, 0}, {-1.05f, 0}, {1.5f, 0}, {1.5f, 1.5f}, {1.2f, 0.5f}, {0.5f, 0.5f}});
  std::vector<eng::LineRenderer*> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // The first: its start, a point past 0.1 away, and not the one 0.05 back.
  ASSERT_EQ(lines[0]->positionCount(), 3);
  EXPECT_NEAR(lines[0]->positions[1].x, -1.0f, 1e-4f);
  EXPECT_NEAR(lines[0]->positions[2].x, 1.5f, 1e-4f);
  // The second begins where the finger came back onto the board.
  ASSERT_EQ(lines[1]->positionCount(), 2);
  EXPECT_NEAR(lines[1]->positions[0].x, 1.2f, 1e-4f);
  EXPECT_NEAR(lines[1]->positions[1].x, 0.5f, 1e-4f);
  for (eng::LineRenderer* l : lines)
    for (const glm::vec3& p : l->positions) EXPECT_LE(std::abs(p.y), 1.0f);
}

TEST_F(LineBoardTest, TwoFingersDrawTwoLinesTheCameraStillAndTheOldestLinesGo) {
  board_->maxLines = 3;
  Down(1, Screen({-1, 0}));
  Down(2, Screen({1, 0}));
  step();
  // The camera must not pan while a finger draws, or the board would slide away under the stroke.
  // It is free again once both fingers are up.
  EXPECT_FALSE(panner().canUse);
  Move(1, Screen({-1, 0.8f}));
  Move(2, Screen({1, 0.8f}));
  step();
  Up(1);
  Up(2);
  step();
  EXPECT_TRUE(panner().canUse);
  std::vector<eng::LineRenderer*> two = Lines();
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NEAR(two[0]->positions.back().x, -1.0f, 1e-4f);
  EXPECT_NEAR(two[1]->positions.back().x, 1.0f, 1e-4f);

  // Three more strokes make five lines against a limit of 3, so the two upright ones go and the
  // line at y = -0.8 becomes the oldest.
  for (float y : {-0.8f, -0.4f, 0.4f}) Stroke({{-1.5f, y}, {1.5f, y}});
  step();
  std::vector<eng::LineRenderer*> kept = Lines();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_NEAR(kept[0]->positions[0].y, -0.8f, 1e-4f);
  EXPECT_EQ(board_->node().children().size(), 3u);  // the lines gone are gone from the board
}

}  // namespace
