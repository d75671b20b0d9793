#include "props/paint/MyPainter.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "props/paint/Brush.h"
#include "props/paint/Paint.h"

namespace game {

ENG_REGISTER_COMPONENT(MyPainter)

void MyPainter::describe(eng::FieldTable<MyPainter>& t) {
  t.field("_paint", &MyPainter::_paint).field("brushes", &MyPainter::brushes);
}

Paint* MyPainter::paint() {
  if (!_paint.live()) _paint = node().getComponentInChildren<Paint>();
  return _paint.live();
}

void MyPainter::AddBrush(Brush& brush) {
  if (std::none_of(brushes.begin(), brushes.end(),
                   [&](const eng::Ref<Brush>& b) { return b.get() == &brush; }))
    brushes.push_back(&brush);
}

void MyPainter::ChooseBrush(Brush& choosedBrush, bool canPaint) {
  for (const eng::Ref<Brush>& b : brushes)
    if (Brush* brush = b.live()) {
      brush->SetChoose(false);
      if (brush != &choosedBrush) brush->isChoosed = false;
    }
  Paint* board = paint();
  if (board) board->canDraw = canPaint;
  if (!canPaint) return;
  choosedBrush.SetChoose(true);
  if (board) {
    board->brushSize = choosedBrush.brushSize;
    board->choosedColor = choosedBrush.color;
  }
}

}  // namespace game
