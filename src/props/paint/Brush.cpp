#include "props/paint/Brush.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "input/MyCollButton.h"
#include "props/paint/MyPainter.h"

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

void Brush::onStart() {
  startLocalPos = node().localPosition();
  if (MyPainter* painter = myPainter.live())
    painter->AddBrush(*this);
  else
    runtime().log().warning(node().name() + " belongs to no painter");
  if (MyCollButton* button = getComponent<MyCollButton>())
    button->OnMouseClick.add(*this, [this] { Tap(); });
  else
    runtime().log().warning(node().name() + " has no button to be tapped with");
}

void Brush::Tap() {
  isChoosed = !isChoosed;
  if (MyPainter* painter = myPainter.live()) painter->ChooseBrush(*this, isChoosed);
}

void Brush::SetChoose(bool choosed) {
  node().setLocalPosition(choosed ? startLocalPos + glm::vec3(0, kRaise, 0) : startLocalPos);
}

}  // namespace game
