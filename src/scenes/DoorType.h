#pragma once
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "foundation/SceneNameType.h"

namespace game {

// What a door is: where it leads in, and whether it is open now or on every arrival.
class DoorType : public eng::Component {
  ENG_COMPONENT(DoorType, eng::Component)

 public:
  SceneNameType nextSceneNameType = SceneNameType::Nothing;  // where the door leads in
  bool isDoorOpen = false;
  bool defaultIsOpen = false;  // what isDoorOpen becomes at every finished scene switch

  static void describe(eng::FieldTable<DoorType>& t);
};

}  // namespace game
