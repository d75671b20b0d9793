#pragma once
#include <cstdint>
#include <functional>

namespace eng {

// A value handle to an engine object: slot index plus generation. Generation 0 never names an object,
// so a default-constructed id is the null id.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool isNull() const { return generation == 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace eng

template <>
struct std::hash<eng::ObjectId> {
  size_t operator()(eng::ObjectId id) const noexcept { return (size_t(id.generation) << 32) ^ id.index; }
};
