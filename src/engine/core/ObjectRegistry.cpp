/*
 * Hands out registry slots, taking the most recently freed one before growing the table.
 */
#include "engine/core/ObjectRegistry.h"

#include <cassert>

namespace eng {

ObjectId ObjectRegistry::add(Object* object) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].object = object;
  return {index, slots_[index].generation};
}

void ObjectRegistry::remove(ObjectId id) {
  assert(resolve(id) != nullptr);
  Slot& slot = slots_[id.index];
  slot.object = nullptr;
  // Slot 3 freed at generation 1 is next handed out as {3, 2}, so an old {3, 1} resolves to
  // nullptr.
  if (++slot.generation == 0) slot.generation = 1;  // 0 is reserved for the null id
  free_.push_back(id.index);
}

}  // namespace eng
