/*
 * Grows the node under the pointer, with the remembered scale doubling as the mark of being grown.
 */
#include "foundation/UIChange.h"

#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(UIChange)

void UIChange::onPointerEnter(eng::PointerEventData&) {
  // A repeated enter must not record the grown scale: 1.2 would become 1.44.
  if (!restingScale_) restingScale_ = node().localScale();
  node().setLocalScale(*restingScale_ * kGrowth);
}

void UIChange::onPointerExit(eng::PointerEventData&) { restore(); }

void UIChange::onDisable() { restore(); }

void UIChange::restore() {
  if (!restingScale_) return;
  node().setLocalScale(*restingScale_);
  restingScale_.reset();
}

}  // namespace game
