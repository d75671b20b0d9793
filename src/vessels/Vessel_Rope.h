#pragma once
#include "vessels/Vessel.h"

namespace game {

// A rope or a pole (its first child the top, its second the bottom): a character put on it hangs on
// the side it came from, tilted towards the rope and gripping it with the arm on that side.
class Vessel_Rope : public Vessel {
  ENG_COMPONENT(Vessel_Rope, Vessel)

 public:
  static constexpr float kTilt = 22;     // degrees
  static constexpr float kSide = 0.15f;  // how far beside the rope the character hangs
  static constexpr float kGrip = 80;     // degrees the gripping arm is raised

  Vessel_Rope();

  float duration = 0.3f;

  static void describe(eng::FieldTable<Vessel_Rope>& t);

  void HowDoInVessel(Goods& goods, glm::vec3 dropPos) override;
  virtual void Reset();
};

}  // namespace game
