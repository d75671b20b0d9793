#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace game {

class Brush_Line;
class Paint_LineRenderer;

// A line board with its palette: the board (the Paint_LineRenderer below it) and the brushes, of which
// at most one is picked.
class MyPaint_Line : public eng::Component {
  ENG_COMPONENT(MyPaint_Line, eng::Component)

 public:
  eng::Ref<Paint_LineRenderer> _paint;  // found below the node on first use
  std::vector<eng::Ref<Brush_Line>> brushes;

  static void describe(eng::FieldTable<MyPaint_Line>& t);

  Paint_LineRenderer* paint();
  // Puts every brush down; the board draws only when canPaint, then with the picked brush.
  void ChooseBrush(Brush_Line& choosedBrush, bool canPaint);
  void AddBrush(Brush_Line& brush);
};

}  // namespace game
