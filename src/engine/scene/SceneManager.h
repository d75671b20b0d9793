#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace eng {

class Runtime;
class Scene;
class SceneFile;
class Node;

enum class LoadMode {
  Single,    // the loaded scenes (not the persistent one) are unloaded and the new scene becomes active
  Additive,  // the new scene joins the loaded ones; the active scene stays
};

// One scene load spread over frames: the file is read on the first frame after the request, one root
// is built on each following frame, and then the scene waits for allowActivation. Progress climbs to
// 0.9 while building and stays there until activation, which places the roots, runs their hooks and
// makes progress 1.
class SceneLoad {
 public:
  SceneLoad();
  ~SceneLoad();

  const std::string& sceneName() const { return name_; }
  LoadMode mode() const { return mode_; }
  float progress() const;
  // The scene is active (or the load failed).
  bool isDone() const { return stage_ == Stage::Done || stage_ == Stage::Failed; }
  // The scene file was missing; a line in the log says so. `completed` is not raised.
  bool failed() const { return stage_ == Stage::Failed; }
  // The loaded scene once done, else null.
  Scene* scene() const { return scene_; }

  // Set false to hold the built scene back (at progress 0.9) until it is set true again.
  bool allowActivation = true;
  // Raised once, when the scene has been activated.
  Event<> completed;

 private:
  friend class SceneManager;
  enum class Stage { Queued, Building, Ready, Done, Failed };
  std::string name_;
  LoadMode mode_ = LoadMode::Single;
  Stage stage_ = Stage::Queued;
  std::unique_ptr<SceneFile> file_;
  std::vector<std::unique_ptr<Node>> roots_;
  Scene* scene_ = nullptr;
};

// Loads top-level scenes by name from content/scenes/<Name>.json, whose top level is
// {"roots": [node, ...]}. A missing scene gives null (or a failed load) and an error line; a scene file
// with bad content throws LoadError (the content checker keeps shipped content free of that).
class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime);
  ~SceneManager();

  // Loads a scene at once: builds it, places its roots and runs their hooks.
  Scene* loadScene(std::string name, LoadMode mode = LoadMode::Single);
  // Starts loading a scene over the next frames. Loads run one after another in request order; one
  // held back by allowActivation keeps the later ones waiting.
  std::shared_ptr<SceneLoad> loadSceneAsync(std::string name, LoadMode mode = LoadMode::Single);
  // Unloads a loaded scene at the end of the frame: its roots are destroyed and it leaves the list.
  void unloadScene(std::string name);

  // The active scene (where new root nodes go), or null when no scene is loaded.
  Scene* activeScene() const;
  void setActiveScene(Scene& scene);
  // The file a scene is read from.
  std::string scenePath(std::string_view name) const;

  // Advances the asynchronous loads by one step; called at the start of each frame.
  void tick();
  // Drops every load not yet activated, with what it has built (the game is closing): they fail and
  // raise nothing.
  void cancelLoads();

 private:
  // Opens a scene file; null (and an error line) when there is none.
  std::unique_ptr<SceneFile> open(const std::string& name);
  // Places built roots as a new top-level scene and runs their hooks.
  Scene& activate(const std::string& name, LoadMode mode, std::vector<std::unique_ptr<Node>> roots);
  void advance(SceneLoad& load);

  Runtime& runtime_;
  std::deque<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace eng
