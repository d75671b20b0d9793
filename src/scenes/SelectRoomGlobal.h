#pragma once
#include "engine/core/Event.h"
#include "foundation/MonoSingleton.h"
#include "foundation/SceneNameType.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The building: when a switch reaches the moment saved state is kept, it asks the floor items to save
// the thumbnail of the scene being left (still the active one then).
class SelectRoomGlobal : public MonoSingleton<SelectRoomGlobal> {
  ENG_COMPONENT(SelectRoomGlobal, MonoSingleton<SelectRoomGlobal>)

 public:
  eng::Event<SceneNameType> onUpdateFloorThumb;

  static void describe(eng::FieldTable<SelectRoomGlobal>& t);

 protected:
  void onCreate() override;
};

}  // namespace game
