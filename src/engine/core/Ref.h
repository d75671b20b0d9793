#pragma once
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace eng {

ObjectRegistry& registryOf(const Object& object);

// A weak handle to a node or component. It resolves to nullptr once the object has been deleted, so
// it is the only safe way to keep an object across frames. A Ref must not outlive its runtime.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (object) {
      registry_ = &registryOf(*object);
      id_ = object->id();
    }
  }
  Ref(T& object) : Ref(&object) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  // The object, or nullptr once it has been deleted (a destroyed object resolves until the flush).
  T* get() const { return registry_ ? static_cast<T*>(registry_->resolve(id_)) : nullptr; }
  // The object, or nullptr once destroy has been called on it.
  T* live() const {
    T* p = get();
    return p && !p->isDestroyed() ? p : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  ObjectRegistry* registry_ = nullptr;
  ObjectId id_;
};

}  // namespace eng
