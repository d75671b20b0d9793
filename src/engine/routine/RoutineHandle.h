#pragma once
#include <cstdint>

namespace eng {

// Names one started routine, for stopping it. A handle of a finished routine stops nothing.
struct RoutineHandle {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace eng
