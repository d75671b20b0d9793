#pragma once
#include <glm/glm.hpp>

#include "input/DragRotate.h"

namespace game {

// A turning part with something hung on it that stays level: rotateTf turns with the finger, and
// reverseTf is turned back by the same change.
class DragRotate_Balance : public DragRotate {
  ENG_COMPONENT(DragRotate_Balance, DragRotate)

 public:
  eng::Ref<eng::Node> rotateTf;
  eng::Ref<eng::Node> reverseTf;
  glm::vec3 LastLicalEulerAngle{0};  // rotateTf's local angles after the last step

  static void describe(eng::FieldTable<DragRotate_Balance>& t);

  void onDrag(eng::PointerEventData& data) override;

 protected:
  void onStart() override;
  eng::Node& TurnedNode() override;
};

}  // namespace game
