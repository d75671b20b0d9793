#include "vessels/EndToTargetVessel.h"

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "vessels/Goods.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(EndToTargetVessel)

EndToTargetVessel::EndToTargetVessel() { putInEase = eng::Ease::Unset; }

void EndToTargetVessel::describe(eng::FieldTable<EndToTargetVessel>& t) {
  t.field("targetVessel", &EndToTargetVessel::targetVessel);
}

void EndToTargetVessel::HowDoInVessel(Goods& goods, glm::vec3 dropPos) {
  Vessel* target = targetVessel.live();
  if (!target || target == this || relaying_) {
    // Without a target the relay keeps the item, as a plain container would.
    runtime().log().debug("EndToTargetVessel " + node().path() + " has no target container");
    Vessel::HowDoInVessel(goods, dropPos);
    return;
  }
  glm::vec3 end{0};
  if (eng::BoxCollider* coll = goods.thisColl()) goods.hitSth()._HitRock(*coll, dropPos, *this, end);
  goods.OutVessel();
  // Relays that hand on to each other in a ring would pass the item round for ever: the second visit
  // keeps it.
  relaying_ = true;
  target->InVessel(goods, end + node().position());
  relaying_ = false;
}

}  // namespace game
