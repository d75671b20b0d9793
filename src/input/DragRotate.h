#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/CallBack.h"

namespace eng {
class Camera;
class Node;
}  // namespace eng

namespace game {

// A knob or lever turned by dragging around its pivot, within [leftRotate, rightRotate] degrees of its
// local z angle (no limit when they are equal). Panning is off while it is held.
class DragRotate : public eng::Component,
                   public eng::PointerDownHandler,
                   public eng::DragHandler,
                   public eng::PointerUpHandler {
  ENG_COMPONENT(DragRotate, eng::Component)

 public:
  glm::vec3 lastPos{0};
  eng::Ref<eng::Camera> cam;  // reads the pointer; the main camera when unset
  bool reverse = false;
  float leftRotate = 0;
  float rightRotate = 0;
  CallBack<> OnDragRotate;  // after every turning step
  glm::vec3 startTouchPos{0};
  glm::vec3 touchPos{0};

  static void describe(eng::FieldTable<DragRotate>& t);

  // Wraps an angle into [-180, 180] (after one turn either way) and clamps it.
  static float ClampAngle(float angle, float min, float max);

  void onPointerDown(eng::PointerEventData& data) override;
  void onDrag(eng::PointerEventData& data) override;
  void onPointerUp(eng::PointerEventData& data) override;

 protected:
  void onStart() override;
  void onDisable() override;
  // Whether the event belongs to the finger turning it (one finger at a time).
  bool IsTurningFinger(const eng::PointerEventData& data) const { return data.fingerId == turningFinger_; }
  // The node that turns; DragRotate_Balance turns another.
  virtual eng::Node& TurnedNode();
  // The pointer as a world point at the turned node's depth.
  glm::vec3 PointerWorld(glm::vec2 screen);
  // Turns `tf` about its pivot from lastPos toward touchPos and clamps its z angle.
  void TurnStep(eng::Node& tf, bool reversed);

 private:
  int turningFinger_ = -1;  // -1 when nobody holds it
};

}  // namespace game
