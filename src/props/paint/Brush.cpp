/*
 * Connects a picture board's brush to the shared palette templates: starting, tapping and lifting
 * are all forwarded there, with a MyPainter as the palette and a whole number of pixels as the
 * size.
 */
#include "props/paint/Brush.h"

#include "props/paint/MyPainter.h"
#include "props/paint/Palette.h"

namespace game {

ENG_REGISTER_COMPONENT(Brush)

void Brush::describe(eng::FieldTable<Brush>& t) {
  t.field("myPainter", &Brush::myPainter)
      .field("brushSize", &Brush::brushSize)
      .field("color", &Brush::color)
      .field("startLocalPos", &Brush::startLocalPos)
      .field("isChoosed", &Brush::isChoosed)
      .method("Tap", &Brush::Tap);
}

void Brush::onStart() { palette::StartBrush(*this); }

void Brush::Tap() { palette::TapBrush(*this); }

void Brush::SetChoose(bool choosed) { palette::ShowChosen(*this, choosed); }

}  // namespace game
