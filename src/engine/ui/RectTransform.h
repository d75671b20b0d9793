#pragma once
#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Types.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {

class Camera;
class Canvas;

// The rectangle of a UI element, laid out inside its parent's rectangle by anchors, in canvas units
// (reference pixels below a canvas with a scaler).
//
// How it meets the node's transform: the layout owns the node's local x and y, nothing else. Local z,
// rotation and scale stay the node's own, so an element can be turned or grown (1.2 on a press) without
// disturbing its neighbours. While the parent node has a RectTransform, applyLayout() writes the local
// x, y that anchoredPosition gives; the setters below apply at once, and a field written directly takes
// effect at the next layout pass (the event system runs one before pointer events and one before
// drawing). A node moved directly (setLocalPosition, a position tween, a drag) is taken over by the next
// pass: anchoredPosition becomes wherever the node now is. While the parent has no RectTransform the
// node's position is free and anchoredPosition simply reads back its local x, y.
// Right after loading, the fields win: the first layout places the node from anchoredPosition.
class RectTransform : public Component {
  ENG_COMPONENT(RectTransform, Component)
 public:
  glm::vec2 anchorMin{0.5f};  // 0..1 of the parent rectangle, from its bottom-left
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};          // the point of this rectangle that sits on the node, 0..1
  glm::vec2 anchoredPosition{0};  // the pivot's offset from the anchor reference, parent units
  glm::vec2 sizeDelta{100, 100};  // size beyond the span between the anchors

  static void describe(FieldTable<RectTransform>& t);

  // ---- reading the layout (always computed from the current fields)
  // The rectangle in the node's local space: its pivot on the origin.
  Rect rect() const;
  glm::vec2 size() const;
  // The parent node's RectTransform, or nullptr.
  RectTransform* parentRect() const;
  // The outermost canvas this element lies in (the canvas on this node counts), or nullptr.
  Canvas* canvas() const;
  // World corners through the node's transform: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> worldCorners() const;
  glm::vec3 worldCenter() const;

  // ---- changing the layout, applied at once to this node and the rectangles below it
  void setAnchoredPosition(glm::vec2 position);
  void setSizeDelta(glm::vec2 delta);
  void setAnchors(glm::vec2 min, glm::vec2 max);
  void setPivot(glm::vec2 pivot);
  // Sets sizeDelta so that the rectangle gets this size with the current anchors and parent.
  void setSize(glm::vec2 size);
  void setWidth(float width) { setSize({width, size().y}); }
  void setHeight(float height) { setSize({size().x, height}); }

  // Brings the node's local x, y in line with the layout (see above). Cheap when nothing changed.
  void applyLayout();
  // applyLayout on this node and on every RectTransform in its active subtree, parents first.
  void applyLayoutInChildren();

  // ---- screen points
  // The point of the node's local plane under a screen pixel as the camera sees it, or none when the
  // plane is edge-on to the view or the node is scaled to nothing.
  std::optional<glm::vec2> screenPointToLocal(glm::vec2 screen, const Camera& camera) const;
  bool containsScreenPoint(glm::vec2 screen, const Camera& camera) const;
  // The screen pixel of the rectangle's centre seen by its canvas's camera; none outside a canvas.
  std::optional<glm::vec2> screenCenter() const;

 protected:
  void onEnable() override;

 private:
  void applyAfterChange();

  glm::vec2 written_{0};  // the local x, y the layout last gave the node
  bool hasWritten_ = false;
  bool fieldsChanged_ = false;  // a setter ran: the fields win over a direct move of the node
};

}  // namespace eng
