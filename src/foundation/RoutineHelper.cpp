/*
 * Registers RoutineHelper with the engine; its behaviour comes from its base class.
 */
#include "foundation/RoutineHelper.h"

#include "engine/reflect/Register.h"

namespace game {

ENG_REGISTER_COMPONENT(RoutineHelper)

}  // namespace game
