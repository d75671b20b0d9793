#pragma once
#include "engine/core/Runtime.h"

namespace game {

// The registered instance of a singleton, or null, without making one: for hooks that run while things
// are taken down (a component going away must not bring a singleton back to life).
template <class T>
T* ExistingInstance(eng::Runtime& rt) {
  return static_cast<T*>(rt.singletonSlot(T::staticType()).get());
}

}  // namespace game
