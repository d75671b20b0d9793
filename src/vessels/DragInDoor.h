#pragma once
#include "engine/core/Ref.h"
#include "vessels/Vessel.h"

namespace game {

class Character;
class DoorType;

// A door a character is dragged into: the floor switches to where the door leads, the character waits
// in the panel meanwhile and comes out at the other side's arrival place. Only characters go in. When
// the switch cannot start (another one is on screen, or the floor cannot be entered) the character
// simply stays in the doorway.
class DragInDoor : public Vessel {
  ENG_COMPONENT(DragInDoor, Vessel)

 public:
  static constexpr float kToPanelSeconds = 0.5f;  // after the switch began, the character is in the panel

  eng::Ref<DoorType> doorType;  // the node's own, found on start

  DragInDoor();

  static void describe(eng::FieldTable<DragInDoor>& t);

 protected:
  void onStart() override;

 private:
  void GoThrough(Character& character);
  void ToPanel(eng::Ref<Character> character);
};

}  // namespace game
