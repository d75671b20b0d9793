/*
 * Hands routines to the RoutineHelper of the given runtime, so a handle is stopped through the
 * same runtime that started it.
 */
#include "foundation/RoutineUtils.h"

#include "foundation/RoutineHelper.h"

namespace game {

eng::RoutineHandle RoutineUtils::StartRoutine_z(eng::Runtime& rt, eng::Routine routine) {
  return RoutineHelper::Instance(rt).startRoutine(std::move(routine));
}

void RoutineUtils::StopRoutine_z(eng::Runtime& rt, eng::RoutineHandle handle) {
  RoutineHelper::Instance(rt).stopRoutine(handle);
}

}  // namespace game
