#pragma once
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace eng {
class Runtime;
}

namespace game {

// Runs routines on the runtime's RoutineHelper: they outlive whoever started them and stop only when
// stopped here or when the helper's node goes away.
struct RoutineUtils {
  RoutineUtils() = delete;

  static eng::RoutineHandle StartRoutine_z(eng::Runtime& rt, eng::Routine routine);
  static void StopRoutine_z(eng::Runtime& rt, eng::RoutineHandle handle);
};

}  // namespace game
