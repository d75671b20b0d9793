#include "scenes/SelectRoomGlobal.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "foundation/MyEvent.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(SelectRoomGlobal)

void SelectRoomGlobal::describe(eng::FieldTable<SelectRoomGlobal>&) {}

void SelectRoomGlobal::onCreate() {
  MyEvent::Instance(runtime()).GetMyData.add(
      *this, [this] { onUpdateFloorThumb.invoke(MyGlobal::Instance(runtime()).ActiveScene_Enum); });
}

}  // namespace game
