/*
 * Runs the building: it turns a tap on a floor into a lift ride followed by a scene load, and
 * passes the request for saved data on to the floor items as a thumbnail notice. riding_ is set
 * when a ride starts and cleared when SelectRoom has loaded again.
 */
#include "scenes/SelectRoomGlobal.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "foundation/MyEvent.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"
#include "scenes/SR_Elevator.h"
#include "scenes/SR_FloorItem.h"

namespace game {

ENG_REGISTER_COMPONENT(SelectRoomGlobal)

void SelectRoomGlobal::describe(eng::FieldTable<SelectRoomGlobal>&) {}

void SelectRoomGlobal::onCreate() {
  MyEvent::Instance(runtime()).LoadSceneDone.add(*this, [this](SceneNameType scene) {
    if (scene == SceneNameType::SelectRoom) riding_ = false;
  });
  MyEvent::Instance(runtime()).GetMyData.add(
      *this, [this] { onUpdateFloorThumb.invoke(MyGlobal::Instance(runtime()).ActiveScene_Enum); });
}

}  // namespace game

namespace game {

void SelectRoomGlobal::GoToFloor(SceneNameType scene) {
  DontDestory& keeper = DontDestory::Instance(runtime());
  if (riding_ || keeper.IsSwitching()) return;  // a second finger on another floor while the lift goes
  if (!elevator.live())
    if (SR_Elevator* found = node().getComponentInChildren<SR_Elevator>())
      elevator = eng::Ref<SR_Elevator>(found);
  SR_Elevator* lift = elevator.live();
  eng::Node* stop = nullptr;
  int level = 0;
  // There is no break, so if two items carry the same scene the last one found sets both stop and
  // level.
  for (SR_FloorItem* item : node().getComponentsInChildren<SR_FloorItem>())
    if (item->sceneType == scene && item->elePoint.live())
      stop = item->elePoint.live(), level = item->floorLevel;
  if (!lift || !stop) {
    keeper.LoadSceneFakeAsync(scene, true);
    return;
  }
  // Set before onRoomClick, so a listener that calls GoToFloor again is turned away.
  riding_ = true;
  onRoomClick.invoke();
  lift->SetFloorLevel(level);
  // The ride ends later, so the callback holds a Ref and loads nothing if the building is gone.
  eng::Ref<SelectRoomGlobal> self(this);
  lift->ElevatorMove(*stop, [self, scene] {
    if (SelectRoomGlobal* building = self.live())
      DontDestory::Instance(building->runtime()).LoadSceneFakeAsync(scene, true);
  });
}

}  // namespace game
