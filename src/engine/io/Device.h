#pragma once
// STUB (to be replaced by the device implementation): language, keys, screen, clock.
namespace eng {
class Device {
 public:
  Device() = default;
};
}  // namespace eng
