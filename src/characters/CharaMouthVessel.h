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

  static constexpr float kChewSeconds = 2.0f;   // the eating face
  static constexpr float kSmileSeconds = 1.5f;  // then a smile, then the neutral face

  bool CanInVessel(Goods& goods) override;

 protected:
  void onStart() override;

 private:
  // Something was eaten or drunk here: one of the two eating sounds, the eating face and then a smile
  // (unless the character sleeps), and a puff at the mouth.
  void OnEat();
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
