#pragma once
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// A tap target on a scene object (a door, a lamp, a clock): pressed and released through the engine's
// pointer events on its collider. One finger at a time works it; a release counts as a tap when the
// finger moved less than canClickDis.
class MyCollButton : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
  ENG_COMPONENT(MyCollButton, eng::Component)

 public:
  bool canClick = true;        // taps are accepted
  bool ignoreUI = false;       // false: presses and releases over the UI are ignored
  bool clickPlaySound = true;  // a press plays the click sound
  float canClickDis = 0.3f;    // world units the pointer may move and still tap
  eng::Event<> OnMouseDown_;
  eng::Event<> OnMouseUp_;
  eng::Event<> OnMouseClick;
  glm::vec3 clickPos_W{0};    // where the last tap was (z of the button)
  glm::vec2 mouseDownPos{0};  // screen point of the press

  static void describe(eng::FieldTable<MyCollButton>& t);

  void onPointerDown(eng::PointerEventData& data) override;
  void onPointerUp(eng::PointerEventData& data) override;

 protected:
  void onStart() override;
  void onDisable() override;

 private:
  int pressFinger_ = -1;  // the finger working the button; -1 when none
};

}  // namespace game
