/*
 * Registers a data-only component and exposes its one list as a named field.
 */
#include "vessels/CantEatTitle.h"

namespace game {

ENG_REGISTER_COMPONENT(CantEatTitle)

void CantEatTitle::describe(eng::FieldTable<CantEatTitle>& t) { t.field("CantEat", &CantEatTitle::CantEat); }

}  // namespace game
