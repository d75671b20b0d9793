#include "vessels/DragInDoor.h"

#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/EnumNames.h"
#include "foundation/DelayToInvoke.h"
#include "scenes/DontDestory.h"
#include "scenes/DoorType.h"

namespace game {

ENG_REGISTER_COMPONENT(DragInDoor)

DragInDoor::DragInDoor() {
  Mytitle = _MyTitleEnum::door;
  onlyInclude = true;
  // The character stays where it was let go in the doorway until it is taken to the panel.
  putInEase = eng::Ease::Unset;
}

void DragInDoor::describe(eng::FieldTable<DragInDoor>& t) { t.field("doorType", &DragInDoor::doorType); }

void DragInDoor::onStart() {
  Vessel::onStart();
  doorType = getComponent<DoorType>();
  onChildAdded.add(*this, [this](Goods* goods) {
    if (auto* c = dynamic_cast<Character*>(goods)) GoThrough(*c);
  });
}

void DragInDoor::GoThrough(Character& character) {
  DoorType* type = doorType.live();
  if (!type) {
    runtime().log().debug("DragInDoor " + node().path() + ": no DoorType, the door leads nowhere");
    return;
  }
  DontDestory& keeper = DontDestory::Instance(runtime());
  // Marked only when the switch really starts: a mark left behind would take the character's place away
  // at some later, unrelated switch.
  if (keeper.IsSwitching()) {
    runtime().log().debug("DragInDoor " + node().path() + ": a switch is on screen, the character stays");
    return;
  }
  keeper.LoadSceneFakeAsync(type->nextSceneNameType, true);
  if (!keeper.IsSwitching()) return;
  character.isThroughDoor = true;
  eng::Ref<Character> who(&character);
  startRoutine(DelayToInvoke::DelayToInvokeDo([this, who] { ToPanel(who); }, kToPanelSeconds));
}

void DragInDoor::ToPanel(eng::Ref<Character> who) {
  Character* c = who.live();
  // Someone took it out of the doorway in the meantime: it is wherever they put it.
  if (!c || c->parentVessel.get() != this) return;
  GetOutVessel(*c);
  c->KillTweens();
  c->PutInBanShi();
}

}  // namespace game
