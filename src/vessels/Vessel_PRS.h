#pragma once
#include "engine/core/Ref.h"
#include "vessels/Vessel.h"

namespace game {

// A stand that shows one item in a set pose (position, rotation, scale): the item turns and scales to
// the local rotation and scale of the stand's first child, its resting point.
class Vessel_PRS : public Vessel {
  ENG_COMPONENT(Vessel_PRS, Vessel)

 public:
  static constexpr float kPoseSeconds = 0.2f;

  Vessel_PRS();

  eng::Ref<eng::Node> point_Tf;  // the first child, taken on start

  static void describe(eng::FieldTable<Vessel_PRS>& t);

 protected:
  void onStart() override;
};

}  // namespace game
