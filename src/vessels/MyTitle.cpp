/*
 * Registers the container settings component and publishes its settings and events by name through
 * the engine's field table. Placement code reads several of these values, such as the outline
 * point count and the easing, to decide where and how an item comes to rest.
 */
#include "vessels/MyTitle.h"

#include "engine/reflect/EventCodec.h"

namespace game {

ENG_REGISTER_COMPONENT(MyTitle)

void MyTitle::describe(eng::FieldTable<MyTitle>& t) {
  // The table covers the data members the class declares, itemCount included; a new member stays
  // out of it until it gets its own entry.
  t.field("Mytitle", &MyTitle::Mytitle)
      .field("maxCount", &MyTitle::maxCount)
      .field("itemCount", &MyTitle::itemCount)
      .field("pointCount", &MyTitle::pointCount)
      .field("putInEase", &MyTitle::putInEase)
      .field("howDoWenSetFull", &MyTitle::howDoWenSetFull)
      .field("endPos", &MyTitle::endPos)
      .field("ObjInVessel", &MyTitle::ObjInVessel)
      .field("limitWidth", &MyTitle::limitWidth)
      .field("limitHeight", &MyTitle::limitHeight)
      .field("onlyInclude", &MyTitle::onlyInclude)
      .field("zBaseType", &MyTitle::zBaseType)
      .field("getXType", &MyTitle::getXType)
      .field("canOverride", &MyTitle::canOverride)
      .field("onChildAdded", &MyTitle::onChildAdded)
      .field("onChildRemoved", &MyTitle::onChildRemoved)
      .field("onVesselFull", &MyTitle::onVesselFull)
      .field("onGoodsRebuildInVessel", &MyTitle::onGoodsRebuildInVessel)
      .field("onEatFood", &MyTitle::onEatFood);
}

}  // namespace game
