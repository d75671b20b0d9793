#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace eng {

class Camera;
class Component;
class Node;

// What a pointer ray cast found under a screen point: a UI element (an image, or a collider inside a
// canvas), else a 3D box collider, else a 2D collider of the world. Refs, so that a press can keep it.
struct PointerHit {
  enum class Kind { None, Ui, Collider3D, Collider2D };
  Kind kind = Kind::None;
  Ref<Node> node;         // the node hit; pointer events start here and climb to its ancestors
  Ref<Component> target;  // the graphic or collider that was hit
  Ref<Camera> camera;     // the camera that saw it: the canvas's for UI, the main camera otherwise
  glm::vec3 worldPosition{0};

  bool isUi() const { return kind == Kind::Ui; }
  explicit operator bool() const { return kind != Kind::None; }
};

// One finger as the pointer handlers see it. The event system keeps one per finger from its press to
// its release and hands the same object to every handler of that finger.
struct PointerEventData {
  int fingerId = 0;
  glm::vec2 position{0};       // screen pixels, origin bottom-left
  glm::vec2 delta{0};          // movement since the last frame, pixels
  glm::vec2 pressPosition{0};  // where the finger went down
  // The node whose handlers took the press (a PointerDownHandler, else a PointerClickHandler on the
  // node hit or its nearest ancestor); null when none did, or once a drag by another node took over.
  Ref<Node> pressedNode;
  // The node whose DragHandlers follow this finger, or null.
  Ref<Node> dragNode;
  bool dragging = false;          // the drag threshold was passed and the drag began
  bool eligibleForClick = false;  // a release over the pressed node still counts as a click
  PointerHit pressHit;            // what lay under the finger at the press
  PointerHit currentHit;          // what lies under it in this frame
};

}  // namespace eng
