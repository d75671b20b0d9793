#pragma once
// STUB (to be replaced by the collider implementation): the collision world of one runtime.
namespace eng {
class Runtime;
class Physics {
 public:
  explicit Physics(Runtime& runtime) : runtime_(runtime) {}
  ~Physics();

 private:
  Runtime& runtime_;
};
}  // namespace eng
