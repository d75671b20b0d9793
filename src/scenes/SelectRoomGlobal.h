#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"
#include "foundation/SceneNameType.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class SR_Elevator;

// The building: a tapped floor sends the lift there and then goes in, and no other floor takes a tap
// until the building is shown again. When a switch reaches the moment saved state is kept, it asks the
// floor items to save the thumbnail of the scene being left (still the active one then).
class SelectRoomGlobal : public MonoSingleton<SelectRoomGlobal> {
  ENG_COMPONENT(SelectRoomGlobal, MonoSingleton<SelectRoomGlobal>)

 public:
  eng::Ref<SR_Elevator> elevator;  // the lift; found below the building when not set
  eng::Event<> onRoomClick;
  eng::Event<SceneNameType> onUpdateFloorThumb;

  // Rides the lift to the floor of `scene` and goes in; with no lift or no window for it, goes in at
  // once. Does nothing while a ride is under way.
  void GoToFloor(SceneNameType scene);
  // True from a floor's tap until the building is shown again.
  bool Riding() const { return riding_; }

  static void describe(eng::FieldTable<SelectRoomGlobal>& t);

 protected:
  void onCreate() override;

 private:
  bool riding_ = false;
};

}  // namespace game
