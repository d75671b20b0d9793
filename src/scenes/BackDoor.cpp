/*
 * Turns taps on a door into two steps, opening and then leaving through the inherited GoBack. The
 * node's DoorType holds the open flag that DoorClick tests and sets, while the two picture nodes
 * are only switched to match. The LoadSceneDone event brings Arrived, which resets the door for
 * the next visit.
 */
#include "scenes/BackDoor.h"

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Node.h"
#include "foundation/MyEvent.h"
#include "input/MyCollButton.h"
#include "scenes/DontDestory.h"
#include "scenes/DoorType.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(BackDoor)

void BackDoor::describe(eng::FieldTable<BackDoor>& t) {
  t.field("myCollButton", &BackDoor::myCollButton)
      .field("openDoor", &BackDoor::openDoor)
      .field("closeDoor", &BackDoor::closeDoor)
      .field("nowSceneName", &BackDoor::nowSceneName)
      .field("doorType", &BackDoor::doorType)
      .method("DoorClick", &BackDoor::DoorClick);
}

void BackDoor::onStart() {
  doorType = getComponent<DoorType>();
  myCollButton = getComponent<MyCollButton>();
  // The floor root above the door names its scene, whether or not that scene is the one shown yet.
  nowSceneName = MyGlobal::Instance(runtime()).ActiveScene_Enum;
  // The nearest ancestor whose name is a scene name wins; the active scene set above stays only
  // when there is none.
  for (eng::Node* n = node().parent(); n; n = n->parent())
    if (auto scene = eng::enumFromName<SceneNameType>(n->name()); scene && *scene != SceneNameType::Nothing) {
      nowSceneName = *scene;
      break;
    }
  if (MyCollButton* button = myCollButton.live()) button->OnMouseClick.add(*this, [this] { DoorClick(); });
  MyEvent::Instance(runtime()).LoadSceneDone.add(*this, [this](SceneNameType scene) { Arrived(scene); });
}

void BackDoor::DoorClick() {
  if (eng::Node* open = openDoor.live()) open->setActive(true);
  DoorType* type = doorType.live();
  // A node without a DoorType counts as open, so its first tap already leaves.
  if (!type || type->isDoorOpen) {
    GoBack();
    return;
  }
  AudioManager::Instance(runtime()).PlaySound(SoundType::openDoor);
  if (eng::Node* closed = closeDoor.live()) closed->setActive(false);
  type->isDoorOpen = true;
}

void BackDoor::Arrived(SceneNameType scene) {
  // The flag is reset on arrival in whichever scene, the pictures only on arrival in the door's
  // own.
  if (DoorType* type = doorType.live()) type->isDoorOpen = type->defaultIsOpen;
  if (scene != nowSceneName) return;
  if (eng::Node* open = openDoor.live()) open->setActive(false);
  if (eng::Node* closed = closeDoor.live()) closed->setActive(true);
}

}  // namespace game
