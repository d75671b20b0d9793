#include "vessels/StartGetInVessel.h"

#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "vessels/Goods.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(StartGetInVessel)

void StartGetInVessel::describe(eng::FieldTable<StartGetInVessel>&) {}

void StartGetInVessel::onStart() { startRoutine(EnterAfterAFrame()); }

// One frame, so that the item's own start (which finds its container) and the container's have run.
eng::Routine StartGetInVessel::EnterAfterAFrame() {
  co_await eng::WaitFrames{1};
  Goods* goods = node().getComponent<Goods>();
  if (!goods) co_return;
  if (Vessel* vessel = goods->parentVessel.live()) vessel->InVessel(*goods);
}

}  // namespace game
