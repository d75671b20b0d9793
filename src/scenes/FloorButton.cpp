#include "scenes/FloorButton.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "scenes/DontDestory.h"
#include "scenes/SelectRoomGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(FloorButton)

void FloorButton::describe(eng::FieldTable<FloorButton>& t) {
  t.field("sceneType", &FloorButton::sceneType).method("Click", &FloorButton::Click);
}

void FloorButton::onPointerClick(eng::PointerEventData&) { Click(); }

void FloorButton::Click() {
  DontDestory& keeper = DontDestory::Instance(runtime());
  SelectRoomGlobal* building = SelectRoomGlobal::Existing(runtime());
  // A second finger on another floor while the lift already goes does nothing.
  if (keeper.IsSwitching() || (building && building->Riding())) return;
  keeper.PlayClickSound();
  if (building)
    building->GoToFloor(sceneType);
  else
    keeper.LoadSceneFakeAsync(sceneType, true);
}

}  // namespace game
