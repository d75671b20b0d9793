#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace game {

class MyPaint_Line;

// One brush of a line board's palette (a tap target with a MyCollButton on its node), as Brush is for
// the picture board: a tap picks its colour and line width and lifts it, a tap on the picked brush puts
// it down and the board stops drawing.
class Brush_Line : public eng::Component {
  ENG_COMPONENT(Brush_Line, eng::Component)

 public:
  eng::Ref<MyPaint_Line> myPainter;
  float brushSize = 0.1f;  // line width, world units
  eng::Color color{1};
  glm::vec3 startLocalPos{0};
  bool isChoosed = false;

  static void describe(eng::FieldTable<Brush_Line>& t);

  virtual void SetChoose(bool choosed);
  void Tap();

 protected:
  void onStart() override;
};

}  // namespace game
