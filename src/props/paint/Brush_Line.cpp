/*
 * Runs the shared palette templates for a brush whose palette is a MyPaint_Line: a tap flips
 * isChoosed and then goes to that palette, which calls SetChoose back on its brushes to move them.
 */
#include "props/paint/Brush_Line.h"

#include "props/paint/MyPaint_Line.h"
#include "props/paint/Palette.h"

namespace game {

ENG_REGISTER_COMPONENT(Brush_Line)

void Brush_Line::describe(eng::FieldTable<Brush_Line>& t) {
  t.field("myPainter", &Brush_Line::myPainter)
      .field("brushSize", &Brush_Line::brushSize)
      .field("color", &Brush_Line::color)
      .field("startLocalPos", &Brush_Line::startLocalPos)
      .field("isChoosed", &Brush_Line::isChoosed)
      .method("Tap", &Brush_Line::Tap);
}

void Brush_Line::onStart() { palette::StartBrush(*this); }

void Brush_Line::Tap() { palette::TapBrush(*this); }

void Brush_Line::SetChoose(bool choosed) { palette::ShowChosen(*this, choosed); }

}  // namespace game
