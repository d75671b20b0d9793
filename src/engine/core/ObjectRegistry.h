#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ObjectId.h"

namespace eng {

class Object;

// Maps ids to live objects. A slot's generation grows each time the slot is freed, so an id of a
// deleted object never resolves again, even after its slot is reused.
class ObjectRegistry {
 public:
  ObjectId add(Object* object);
  void remove(ObjectId id);
  // The object, or nullptr once it has been deleted.
  Object* resolve(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  size_t liveCount() const { return slots_.size() - free_.size(); }
  // Calls fn(Object&) for every live object (used by the leak report at exit).
  template <class Fn>
  void forEach(Fn&& fn) const {
    for (const Slot& s : slots_)
      if (s.object) fn(*s.object);
  }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace eng
