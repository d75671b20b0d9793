#pragma once
#include "engine/core/ObjectId.h"

namespace eng {

class Runtime;

// Base of nodes and components: registered with the runtime so that Ref<T> handles can find it, and
// marked (not deleted) by destroy until the end-of-frame flush.
class Object {
 public:
  explicit Object(Runtime& runtime) { registerWith(runtime); }
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  Runtime& runtime() const { return *runtime_; }
  // True from the moment destroy is called; the object still exists until the frame's flush.
  bool isDestroyed() const { return destroyed_; }

 protected:
  // Components are made first and registered when they are attached to a node.
  Object() = default;
  void registerWith(Runtime& runtime);

 private:
  friend class Runtime;
  friend class Node;
  Runtime* runtime_ = nullptr;
  ObjectId id_;
  bool destroyed_ = false;
};

}  // namespace eng
