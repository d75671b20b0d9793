#pragma once
#include "characters/CharaVessel.h"

namespace game {

class CantEatTitle;

// The mouth: eats food held to it. Until food exists it takes nothing.
class CharaMouthVessel : public CharaVessel {
  ENG_COMPONENT(CharaMouthVessel, CharaVessel)

 public:
  CharaMouthVessel();
  eng::Ref<CantEatTitle> cantEatTitle;
  static void describe(eng::FieldTable<CharaMouthVessel>& t);

  bool CanInVessel(Goods& goods) override;

  // What a character does when something is eaten or drunk at its mouth: one of the two eating sounds,
  // the eating face for 2 s and a smile for 1.5 s (unless it sleeps), and a puff at the mouth.
  void EatReaction();

 protected:
  void onStart() override;
};

// The back: wears one pair of wings. Until wings exist it takes nothing.
class CharaWingVessel : public CharaVessel {
  ENG_COMPONENT(CharaWingVessel, CharaVessel)

 public:
  CharaWingVessel();
  static void describe(eng::FieldTable<CharaWingVessel>&) {}
  bool CanInVessel(Goods& goods) override;
};

}  // namespace game
