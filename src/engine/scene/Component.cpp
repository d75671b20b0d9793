/*
 * Folds a component's enabled flag, its node's activity and its destroyed state into one live
 * flag, and calls the enable and disable hooks only when that flag flips. Routine calls are passed
 * on to the runtime's scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Node.h"

namespace eng {

const TypeInfo& Component::staticType() {
  static const TypeInfo info = [] {
    TypeInfo t;
    t.name = "Component";
    return t;
  }();
  return info;
}

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before onCreate has run only the flag is stored; Node::wake reads it afterwards.
  if (created_) setLive(enabled_ && node_->activeInHierarchy() && !isDestroyed());
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !isDestroyed() && node_->activeInHierarchy();
}

void Component::setLive(bool live) {
  if (live == live_) return;
  // Set before the hook runs, so a hook that calls setEnabled is compared against the new state.
  live_ = live;
  if (live) {
    enableSerial_ = runtime().nextEnableSerial();
    runtime().componentBecameLive(*this);
    onEnable();
  } else {
    runtime().componentStoppedLive(*this);
    onDisable();
  }
}

RoutineHandle Component::startRoutine(Routine routine) {
  return runtime().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { runtime().routines().stop(handle); }

void Component::stopAllRoutines() { runtime().routines().stopOwnedBy(*this); }

}  // namespace eng
