#include "foundation/UIChange.h"

#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(UIChange)

void UIChange::onPointerEnter(eng::PointerEventData&) { node().setLocalScale({1.2f, 1.2f, 1.2f}); }

void UIChange::onPointerExit(eng::PointerEventData&) { node().setLocalScale({1, 1, 1}); }

}  // namespace game
