#pragma once
#include "foundation/MonoSingleton.h"

namespace game {

// A component that only hosts routines, so that they run on regardless of the component that started
// them (see RoutineUtils).
class RoutineHelper : public MonoSingleton<RoutineHelper> {
  ENG_COMPONENT(RoutineHelper, MonoSingleton<RoutineHelper>)
};

}  // namespace game
