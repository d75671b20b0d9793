#pragma once
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// A list that a finger scrolls: the content rectangle, a child of the viewport, follows the finger
// across the viewport (horizontally, vertically or both); after release it glides on with the speed it
// had, slowing by decelerationRate each second (inertia); pulled past an end it gives way less and less
// and springs back when let go (Elastic), stops at the end (Clamped) or goes anywhere (Unrestricted).
// A content smaller than the viewport rests where its pivot puts it. A disabled scroll view ignores
// fingers and stops gliding. Runs on unscaled time. Content and viewport are assumed to share their
// units (the content a direct child of the viewport, unscaled).
class ScrollView : public Component, public DragHandler {
  ENG_COMPONENT(ScrollView, Component)
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: the scroll view's own rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring-back takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of its speed a glide keeps after one second
  Event<glm::vec2> onValueChanged;  // the normalized position, whenever the content moves

  static void describe(FieldTable<ScrollView>& t);

  // Content units per second.
  glm::vec2 velocity() const { return velocity_; }
  void setVelocity(glm::vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = glm::vec2(0); }
  bool isDragging() const { return dragging_; }

  // 0 at the left/bottom end, 1 at the right/top end, per axis (0 when the content fits).
  glm::vec2 normalizedPosition() const;
  void setNormalizedPosition(glm::vec2 position);

  void onInitializePotentialDrag(PointerEventData& data) override;
  void onBeginDrag(PointerEventData& data) override;
  void onDrag(PointerEventData& data) override;
  void onEndDrag(PointerEventData& data) override;

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onDisable() override;

 private:
  struct Box {
    glm::vec2 min{0}, max{0};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
  };

  RectTransform* viewRect() const;
  Box viewBounds() const;
  // The content's box in viewport space, widened to the viewport where it is smaller.
  Box contentBounds() const;
  // How far the content must move (with an extra move of delta) so that it covers the viewport.
  glm::vec2 offsetToCover(glm::vec2 delta) const;
  std::optional<glm::vec2> pointerInView(glm::vec2 screen, const PointerEventData& data) const;
  void moveContentTo(glm::vec2 anchored);

  glm::vec2 velocity_{0};
  bool dragging_ = false;
  glm::vec2 dragStartPointer_{0};
  glm::vec2 dragStartContent_{0};
  glm::vec2 lastContent_{0};
  bool hasLastContent_ = false;
};

template <>
struct EnumNames<ScrollView::MovementType> {
  static constexpr std::pair<ScrollView::MovementType, std::string_view> table[] = {
      {ScrollView::MovementType::Unrestricted, "Unrestricted"},
      {ScrollView::MovementType::Elastic, "Elastic"},
      {ScrollView::MovementType::Clamped, "Clamped"},
  };
};

}  // namespace eng
