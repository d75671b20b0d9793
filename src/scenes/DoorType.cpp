/*
 * Makes a door's destination and its two open flags available to scene data by name.
 */
#include "scenes/DoorType.h"

namespace game {

ENG_REGISTER_COMPONENT(DoorType)

void DoorType::describe(eng::FieldTable<DoorType>& t) {
  t.field("nextSceneNameType", &DoorType::nextSceneNameType)
      .field("isDoorOpen", &DoorType::isDoorOpen)
      .field("defaultIsOpen", &DoorType::defaultIsOpen);
}

}  // namespace game
