/*
 * Switches a button off when the Vessel on the same node takes an item in, and on again when an
 * item leaves. Both listeners are added on start; without a Vessel here the button is left alone.
 */
#include "vessels/ToiletChair.h"

#include "engine/scene/Node.h"
#include "input/MyCollButton.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(ToiletChair)

void ToiletChair::describe(eng::FieldTable<ToiletChair>& t) {
  t.field("myCollButton", &ToiletChair::myCollButton);
}

void ToiletChair::onStart() {
  if (!myCollButton.get()) myCollButton = node().getComponentInParent<MyCollButton>();
  Vessel* seat = node().getComponent<Vessel>();
  if (!seat) return;
  seat->onChildAdded.add(*this, [this](Goods*) {
    if (MyCollButton* b = myCollButton.get()) b->canClick = false;
  });
  seat->onChildRemoved.add(*this, [this](Goods*) {
    if (MyCollButton* b = myCollButton.get()) b->canClick = true;
  });
}

}  // namespace game
