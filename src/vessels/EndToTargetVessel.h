#pragma once
#include "engine/core/Ref.h"
#include "vessels/Vessel.h"

namespace game {

// A relay area: an item dropped here is handed on to `targetVessel`, at the place it would have had
// here (a flap in front of a shelf that puts things on the shelf).
class EndToTargetVessel : public Vessel {
  ENG_COMPONENT(EndToTargetVessel, Vessel)

 public:
  EndToTargetVessel();

  eng::Ref<Vessel> targetVessel;

  static void describe(eng::FieldTable<EndToTargetVessel>& t);

  void HowDoInVessel(Goods& goods, glm::vec3 dropPos) override;

 private:
  bool relaying_ = false;
};

}  // namespace game
