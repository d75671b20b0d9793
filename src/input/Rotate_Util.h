#pragma once
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// A UI dial turned about z by pressing and by dragging up or down.
class Rotate_Util : public eng::Component, public eng::PointerDownHandler, public eng::DragHandler {
  ENG_COMPONENT(Rotate_Util, eng::Component)

 public:
  float Speed = 500;
  float z = 0;

  static void describe(eng::FieldTable<Rotate_Util>& t);

  void onPointerDown(eng::PointerEventData& data) override;
  void onDrag(eng::PointerEventData& data) override;
};

}  // namespace game
