/*
 * Ties an object's lifetime to the registry; one that was never registered has no runtime and
 * skips the removal.
 */
#include "engine/core/Object.h"

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace eng {

void Object::registerWith(Runtime& runtime) {
  runtime_ = &runtime;
  runtime.registerObject(*this);
}

Object::~Object() {
  if (runtime_) runtime_->unregisterObject(*this);
}

ObjectRegistry& registryOf(const Object& object) { return object.runtime().registry(); }

}  // namespace eng
