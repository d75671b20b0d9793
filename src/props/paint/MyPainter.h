#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace game {

class Brush;
class Paint;

// A painting board with its palette: the board (the Paint below it) and the brushes, of which at most
// one is picked.
class MyPainter : public eng::Component {
  ENG_COMPONENT(MyPainter, eng::Component)

 public:
  eng::Ref<Paint> _paint;  // found below the node on first use
  std::vector<eng::Ref<Brush>> brushes;

  static void describe(eng::FieldTable<MyPainter>& t);

  Paint* paint();
  // Puts every brush down; the board paints only when canPaint, then with the picked brush.
  void ChooseBrush(Brush& choosedBrush, bool canPaint);
  void AddBrush(Brush& brush);
};

}  // namespace game
