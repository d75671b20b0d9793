#pragma once
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace game {

// Base of the game's components that exist once. The one instance belongs to a runtime (kept in its
// singleton slot for T), so two runtimes side by side each have their own.
//
// A concrete type declares itself with ENG_COMPONENT(T, MonoSingleton<T>) and registers as usual. A type
// that overrides onDestroy must call MonoSingleton<T>::onDestroy().
template <class T>
class MonoSingleton : public eng::Component {
 public:
  // The registered instance. Without one, the first active component of T in the loaded scenes is
  // registered, or else a new node "Singleton of <T>" with a T is made; either way Init runs on it once,
  // here. A component placed in a scene therefore gets its Init on the first access, not when it is made.
  static T& Instance(eng::Runtime& rt) {
    eng::Ref<eng::Component>& slot = rt.singletonSlot(T::staticType());
    // get(), not live(): the instance stays registered until its onDestroy clears it at the frame's end.
    if (eng::Component* registered = slot.get()) return static_cast<T&>(*registered);
    T* found = rt.findObjectOfType<T>();
    if (!found) found = &rt.createNode("Singleton of " + T::staticType().name).template addComponent<T>();
    slot = eng::Ref<eng::Component>(found);
    static_cast<MonoSingleton&>(*found).Init();  // through the base: T's override may be protected
    return *found;
  }

  // The registered instance, or null, without searching or making one: for hooks that run while things
  // are taken down (a component going away must not bring a singleton back to life).
  static T* Existing(eng::Runtime& rt) { return static_cast<T*>(rt.singletonSlot(T::staticType()).get()); }

 protected:
  // Called once when the component becomes the registered instance.
  virtual void Init() {}

  // Destroying any T clears the registration; the next Instance searches again.
  void onDestroy() override { runtime().singletonSlot(T::staticType()).reset(); }
  void onApplicationQuit() override {}
};

}  // namespace game
