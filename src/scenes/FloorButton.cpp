#include "scenes/FloorButton.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(FloorButton)

void FloorButton::describe(eng::FieldTable<FloorButton>& t) {
  t.field("sceneType", &FloorButton::sceneType).method("Click", &FloorButton::Click);
}

void FloorButton::onPointerClick(eng::PointerEventData&) { Click(); }

void FloorButton::Click() {
  DontDestory& keeper = DontDestory::Instance(runtime());
  if (keeper.IsSwitching()) return;  // a second finger on another floor while the lift already goes
  keeper.PlayClickSound();
  keeper.LoadSceneFakeAsync(sceneType, true);
}

}  // namespace game
