#include "props/paint/Brush_Line.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "input/MyCollButton.h"
#include "props/paint/MyPaint_Line.h"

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

void Brush_Line::onStart() {
  startLocalPos = node().localPosition();
  if (MyPaint_Line* painter = myPainter.live())
    painter->AddBrush(*this);
  else
    runtime().log().warning(node().name() + " belongs to no painter");
  if (MyCollButton* button = getComponent<MyCollButton>())
    button->OnMouseClick.add(*this, [this] { Tap(); });
  else
    runtime().log().warning(node().name() + " has no button to be tapped with");
}

void Brush_Line::Tap() {
  isChoosed = !isChoosed;
  if (MyPaint_Line* painter = myPainter.live()) painter->ChooseBrush(*this, isChoosed);
}

void Brush_Line::SetChoose(bool choosed) {
  node().setLocalPosition(choosed ? startLocalPos + glm::vec3(0, kRaise, 0) : startLocalPos);
}

}  // namespace game
