#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/routine/RoutineHandle.h"

namespace eng {

class Node;
class Routine;

// A piece of logic attached to a node. The hooks are called by the engine:
//   onCreate   once, when the component is added or its node instantiated (even when inactive)
//   onEnable   when it becomes enabled and active in the hierarchy
//   onStart    once, before its first update, only while enabled
//   onUpdate   each frame while enabled and active
//   onDisable  when it stops being enabled and active (also before it is destroyed)
//   onDestroy  once, when it is deleted at the end of the frame
//   onApplicationFocus / onApplicationQuit  when the window loses or gains focus / the game closes
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  static const TypeInfo& staticType();
  virtual const TypeInfo& type() const { return staticType(); }

  Node& node() const { return *node_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an active node, not destroyed.
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }

  // Routines belong to this component: they stop when its node is deactivated or it is destroyed.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  // Shortcuts to the node's components.
  template <class T>
  T* getComponent() const;

 protected:
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationFocus(bool focused) {}
  virtual void onApplicationQuit() {}

 private:
  friend class Node;
  friend class Runtime;
  void setLive(bool live);  // calls onEnable/onDisable when the effective state changes

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;          // onEnable has run without a matching onDisable
  int64_t updateSlot_ = -1;    // index in the runtime's update list while live
  uint64_t enableSerial_ = 0;  // order of enabling, for the update order
};

}  // namespace eng

// Declares a component type's reflection. Put it first in the class body; register the type in its
// .cpp with ENG_REGISTER_COMPONENT. Fields come from an optional `static void describe(FieldTable<T>&)`.
#define ENG_COMPONENT(Type, Base)                                       \
 public:                                                                \
  using Super = Base;                                                   \
  static const ::eng::TypeInfo& staticType();                           \
  const ::eng::TypeInfo& type() const override { return staticType(); } \
                                                                        \
 private:
