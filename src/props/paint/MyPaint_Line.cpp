#include "props/paint/MyPaint_Line.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "props/paint/Brush_Line.h"
#include "props/paint/Paint_LineRenderer.h"

namespace game {

ENG_REGISTER_COMPONENT(MyPaint_Line)

void MyPaint_Line::describe(eng::FieldTable<MyPaint_Line>& t) {
  t.field("_paint", &MyPaint_Line::_paint).field("brushes", &MyPaint_Line::brushes);
}

Paint_LineRenderer* MyPaint_Line::paint() {
  if (!_paint.live()) _paint = node().getComponentInChildren<Paint_LineRenderer>();
  return _paint.live();
}

void MyPaint_Line::AddBrush(Brush_Line& brush) {
  if (std::none_of(brushes.begin(), brushes.end(),
                   [&](const eng::Ref<Brush_Line>& b) { return b.get() == &brush; }))
    brushes.push_back(&brush);
}

void MyPaint_Line::ChooseBrush(Brush_Line& choosedBrush, bool canPaint) {
  for (const eng::Ref<Brush_Line>& b : brushes)
    if (Brush_Line* brush = b.live()) {
      brush->SetChoose(false);
      if (brush != &choosedBrush) brush->isChoosed = false;
    }
  Paint_LineRenderer* board = paint();
  if (board) board->canDraw = canPaint;
  if (!canPaint) return;
  choosedBrush.SetChoose(true);
  if (board) {
    board->brushSize = choosedBrush.brushSize;
    board->choosedColor = choosedBrush.color;
  }
}

}  // namespace game
