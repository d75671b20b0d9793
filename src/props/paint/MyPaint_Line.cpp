/*
 * Keeps a line board's brushes and hands them, with the board, to the palette templates.
 */
#include "props/paint/MyPaint_Line.h"

#include "engine/scene/Node.h"
#include "props/paint/Brush_Line.h"
#include "props/paint/Paint_LineRenderer.h"
#include "props/paint/Palette.h"

namespace game {

ENG_REGISTER_COMPONENT(MyPaint_Line)

void MyPaint_Line::describe(eng::FieldTable<MyPaint_Line>& t) {
  t.field("_paint", &MyPaint_Line::_paint).field("brushes", &MyPaint_Line::brushes);
}

Paint_LineRenderer* MyPaint_Line::paint() {
  // Searched again whenever the reference is not live; the result can still be null, and
  // ChooseBrush then moves the brushes but sets no board.
  if (!_paint.live()) _paint = node().getComponentInChildren<Paint_LineRenderer>();
  return _paint.live();
}

void MyPaint_Line::AddBrush(Brush_Line& brush) { palette::AddBrush(brushes, brush); }

void MyPaint_Line::ChooseBrush(Brush_Line& choosedBrush, bool canPaint) {
  palette::ChooseBrush(brushes, paint(), choosedBrush, canPaint);
}

}  // namespace game
