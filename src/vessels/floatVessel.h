#pragma once
#include "engine/routine/Routine.h"
#include "vessels/Vessel.h"

namespace game {

// Items put in it float: once they have moved into place they bob up by FloatY and back, for ever.
// Its easing must move items (neither Unset nor OutBounce) for the bobbing to start after the move.
class floatVessel : public Vessel {
  ENG_COMPONENT(floatVessel, Vessel)

 public:
  bool isFloat = true;
  float FloatY = 0.5f;         // world units up
  float floatDuration = 1.0f;  // seconds each way

  static void describe(eng::FieldTable<floatVessel>& t);

  // Starts (true) or stops (false) the bobbing of every item inside.
  void FloatObjs(bool floating);

 protected:
  void onStart() override;

 private:
  void StartFloat(Goods& goods);
  eng::Routine FloatAfterMove(eng::Ref<Goods> goods);
};

}  // namespace game
