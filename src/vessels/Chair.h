#pragma once
#include "vessels/Vessel.h"

namespace game {

class Character;

// A seat: a character sitting on it bends its legs (unless it wears a dress, which hangs straight) and
// straightens them when it gets up. Anything else sits on it as on any container.
class Chair : public Vessel {
  ENG_COMPONENT(Chair, Vessel)

 public:
  static constexpr float kLegBend = 20;  // degrees each leg turns, the left one down to the front
  static constexpr float kBendSeconds = 0.2f;

  Chair();

  static void describe(eng::FieldTable<Chair>& t);

  static void SitDown(Character& character);

 protected:
  void onCreate() override;
  void onStart() override;
};

}  // namespace game
