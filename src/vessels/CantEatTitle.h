#pragma once
#include <vector>

#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "foundation/FoodEnum.h"

namespace game {

// On a mouth: the food kinds it refuses.
class CantEatTitle : public eng::Component {
  ENG_COMPONENT(CantEatTitle, eng::Component)

 public:
  std::vector<FoodEnum> CantEat;

  static void describe(eng::FieldTable<CantEatTitle>& t);
};

}  // namespace game
