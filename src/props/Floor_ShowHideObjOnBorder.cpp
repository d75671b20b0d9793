/*
 * Shows one node and hides another according to the border events of the `Furniture` above it.
 */
#include "props/Floor_ShowHideObjOnBorder.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "furniture/Furniture.h"

namespace game {

ENG_REGISTER_COMPONENT(Floor_ShowHideObjOnBorder)

void Floor_ShowHideObjOnBorder::describe(eng::FieldTable<Floor_ShowHideObjOnBorder>& t) {
  t.field("obj_OnBorderHide", &Floor_ShowHideObjOnBorder::obj_OnBorderHide)
      .field("obj_OnBorderShow", &Floor_ShowHideObjOnBorder::obj_OnBorderShow);
}

// Only subscribes: both nodes keep the active state they were given until the first border event.
void Floor_ShowHideObjOnBorder::onStart() {
  Furniture* furniture = node().getComponentInParent<Furniture>();
  if (!furniture) {
    runtime().log().warning(node().name() + " is not part of a furniture; its parts never swap");
    return;
  }
  furniture->onShowBorder.add(*this, [this] { ShowBorder(true); });
  furniture->onHideBorder.add(*this, [this] { ShowBorder(false); });
}

// The two nodes get opposite states, and either may be unset, in which case just the other one
// changes.
void Floor_ShowHideObjOnBorder::ShowBorder(bool shown) {
  if (eng::Node* n = obj_OnBorderShow.get()) n->setActive(shown);
  if (eng::Node* n = obj_OnBorderHide.get()) n->setActive(!shown);
}

}  // namespace game
