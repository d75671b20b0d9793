/*
 * Turns pointer events into a button's look and its click event. The callbacks edit two sets of
 * finger ids, held and hovering; showState derives one look from them and the interactable flag,
 * and show applies it to a tint or the node's scale. Every update repeats this, so show must
 * tolerate being called again with the same look.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace eng {

ENG_REGISTER_COMPONENT(Button)

void Button::describe(FieldTable<Button>& t) {
  t.field("interactable", &Button::interactable)
      .field("transition", &Button::transition)
      .field("targetGraphic", &Button::targetGraphic)
      .field("normalColor", &Button::normalColor)
      .field("pressedColor", &Button::pressedColor)
      .field("disabledColor", &Button::disabledColor)
      .field("pressedScale", &Button::pressedScale)
      .field("onClick", &Button::onClick);
}

Graphic* Button::graphic() const {
  if (Graphic* g = targetGraphic.live()) return g;
  return getComponent<Graphic>();
}

void Button::setInteractable(bool on) {
  interactable = on;
  // Forgets held fingers, so a button switched back on stays unpressed until a new press.
  if (!on) pressing_.clear();
  showState();
}

bool Button::isPressed() const {
  for (int finger : pressing_)
    if (over_.count(finger)) return true;
  return false;
}

void Button::onPointerDown(PointerEventData& data) {
  if (!interactable) return;
  pressing_.insert(data.fingerId);
  showState();
}

void Button::onPointerUp(PointerEventData& data) {
  // Not gated by interactable, so a finger lifted while the button is off does not linger here.
  pressing_.erase(data.fingerId);
  showState();
}

void Button::onPointerClick(PointerEventData&) {
  if (interactable) onClick();
}

void Button::onPointerEnter(PointerEventData& data) {
  over_.insert(data.fingerId);
  showState();
}

void Button::onPointerExit(PointerEventData& data) {
  over_.erase(data.fingerId);
  showState();
}

void Button::onEnable() { showState(); }

void Button::onUpdate() { showState(); }  // follows `interactable` when it is written directly

void Button::onDisable() {
  pressing_.clear();
  over_.clear();
  show(Look::Normal);
}

void Button::showState() {
  show(!interactable ? Look::Disabled : isPressed() ? Look::Pressed : Look::Normal);
}

void Button::show(Look look) {
  if (transition == Transition::ColorTint) {
    if (Graphic* g = graphic())
      g->setTint(look == Look::Pressed ? pressedColor : look == Look::Disabled ? disabledColor : normalColor);
  }
  bool scale = transition == Transition::Scale && look == Look::Pressed;
  // scaled_ lets the factor in once per press; repeated calls would otherwise compound 0.9 to
  // 0.81. Changing transition mid-press also reaches the restoring branch.
  if (scale && !scaled_) {
    restScale_ = node().localScale();
    node().setLocalScale(restScale_ * pressedScale);
  } else if (!scale && scaled_) {
    node().setLocalScale(restScale_);
  }
  scaled_ = scale;
}

}  // namespace eng
