/*
 * Keeps a picture board's brushes and passes them, with the board, to the palette templates that
 * carry out a pick.
 */
#include "props/paint/MyPainter.h"

#include "engine/scene/Node.h"
#include "props/paint/Brush.h"
#include "props/paint/Paint.h"
#include "props/paint/Palette.h"

namespace game {

ENG_REGISTER_COMPONENT(MyPainter)

void MyPainter::describe(eng::FieldTable<MyPainter>& t) {
  t.field("_paint", &MyPainter::_paint).field("brushes", &MyPainter::brushes);
}

Paint* MyPainter::paint() {
  if (!_paint.live()) _paint = node().getComponentInChildren<Paint>();
  return _paint.live();
}

void MyPainter::AddBrush(Brush& brush) { palette::AddBrush(brushes, brush); }

// The board is asked for at each pick, so one not found earlier can still turn up.
void MyPainter::ChooseBrush(Brush& choosedBrush, bool canPaint) {
  palette::ChooseBrush(brushes, paint(), choosedBrush, canPaint);
}

}  // namespace game
