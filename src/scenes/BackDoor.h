#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "foundation/SceneNameType.h"
#include "scenes/BackScene.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

class DoorType;
class MyCollButton;

// A door with a closed and an open picture that leads back out: the first tap opens it (with the door
// sound), the next walks through to `backSceneName` (Nothing: the scene the floor was entered from).
// It is closed again on every arrival in its scene.
class BackDoor : public BackScene {
  ENG_COMPONENT(BackDoor, BackScene)

 public:
  eng::Ref<MyCollButton> myCollButton;  // the node's own
  eng::Ref<eng::Node> openDoor;         // either picture may be absent
  eng::Ref<eng::Node> closeDoor;
  SceneNameType nowSceneName = SceneNameType::Nothing;  // the door's own scene
  eng::Ref<DoorType> doorType;                          // the node's own

  // The tap: opens a closed door, walks through an open one.
  void DoorClick();

  static void describe(eng::FieldTable<BackDoor>& t);

 protected:
  void onStart() override;

 private:
  void Arrived(SceneNameType scene);
};

}  // namespace game
