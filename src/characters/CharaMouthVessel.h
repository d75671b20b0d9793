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

 protected:
  void onStart() override;
};

}  // namespace game
