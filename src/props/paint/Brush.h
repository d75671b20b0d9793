#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace game {

class MyPainter;

// One brush of a board's palette (a tap target with a MyCollButton on its node): a tap picks its colour
// and size for the board and lifts it; a tap on the picked brush puts it down, and the board stops
// painting until a brush is picked again.
class Brush : public eng::Component {
  ENG_COMPONENT(Brush, eng::Component)

 public:
  eng::Ref<MyPainter> myPainter;
  int brushSize = 10;  // dab radius, picture pixels
  eng::Color color{1};
  glm::vec3 startLocalPos{0};
  bool isChoosed = false;

  static void describe(eng::FieldTable<Brush>& t);

  virtual void SetChoose(bool choosed);
  // What a tap does.
  void Tap();

 protected:
  void onStart() override;
};

}  // namespace game
