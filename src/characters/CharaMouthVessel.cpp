#include "characters/CharaMouthVessel.h"

#include "engine/scene/Node.h"
#include "vessels/CantEatTitle.h"

namespace game {

ENG_REGISTER_COMPONENT(CharaMouthVessel)

CharaMouthVessel::CharaMouthVessel() {
  Mytitle = _MyTitleEnum::character_Mouth;
  onlyInclude = true;
}

void CharaMouthVessel::describe(eng::FieldTable<CharaMouthVessel>& t) {
  t.field("cantEatTitle", &CharaMouthVessel::cantEatTitle);
}

void CharaMouthVessel::onStart() {
  Vessel::onStart();
  if (!cantEatTitle.get()) cantEatTitle = node().getComponent<CantEatTitle>();
}

// Nothing is food yet: the mouth refuses everything until food can be eaten.
bool CharaMouthVessel::CanInVessel(Goods&) { return false; }

}  // namespace game
