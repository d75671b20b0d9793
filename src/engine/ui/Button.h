#pragma once
#include <set>

#include "engine/core/Event.h"
#include "engine/core/Types.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

// A UI button: onClick fires when a finger goes down on it and is lifted over it again, while it is
// interactable. It shows its state on its target graphic: a tint (normal, pressed, disabled colours
// multiplied into the graphic's colour), or a scale of its node while pressed. Several fingers may hold
// it at once; it looks pressed while any finger that went down on it is over it.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
  ENG_COMPONENT(Button, Component)
 public:
  enum class Transition { None, ColorTint, Scale };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;  // null: the graphic on the button's node
  Color normalColor{1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float pressedScale = 0.9f;  // the node's scale while pressed, as a factor of its scale at the press
  Event<> onClick;

  static void describe(FieldTable<Button>& t);

  void setInteractable(bool on);
  bool isPressed() const;
  // The graphic that shows the state, or nullptr.
  Graphic* graphic() const;

  void onPointerDown(PointerEventData& data) override;
  void onPointerUp(PointerEventData& data) override;
  void onPointerClick(PointerEventData& data) override;
  void onPointerEnter(PointerEventData& data) override;
  void onPointerExit(PointerEventData& data) override;

 protected:
  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;

 private:
  enum class Look { Normal, Pressed, Disabled };
  void showState();
  void show(Look look);

  std::set<int> pressing_;  // fingers that went down on it and are not lifted
  std::set<int> over_;      // fingers over it
  bool scaled_ = false;
  glm::vec3 restScale_{1};  // the node's scale before the pressed scale
};

template <>
struct EnumNames<Button::Transition> {
  static constexpr std::pair<Button::Transition, std::string_view> table[] = {
      {Button::Transition::None, "None"},
      {Button::Transition::ColorTint, "ColorTint"},
      {Button::Transition::Scale, "Scale"},
  };
};

}  // namespace eng
