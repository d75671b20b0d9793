#include "engine/routine/RoutineScheduler.h"

#include "engine/routine/Routine.h"

namespace eng {
RoutineScheduler::~RoutineScheduler() = default;
RoutineHandle RoutineScheduler::start(Component&, Routine) { return {}; }
void RoutineScheduler::stop(RoutineHandle) {}
void RoutineScheduler::stopOwnedBy(const Component&) {}
void RoutineScheduler::tick() {}
void RoutineScheduler::tickEndOfFrame() {}
size_t RoutineScheduler::runningCount() const { return 0; }
}  // namespace eng
