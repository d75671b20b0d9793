#pragma once
// STUB (to be replaced by the scene-file implementation): loads top-level scenes by name.
namespace eng {
class Runtime;
class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}
  ~SceneManager();
  // Advances asynchronous loads; called at the start of each frame.
  void tick();

 private:
  Runtime& runtime_;
};
}  // namespace eng
