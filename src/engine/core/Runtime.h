#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace eng {

class RoutineScheduler;
class TweenManager;
class Physics;
class SceneManager;
class Resources;
class Preferences;
class Device;
class Input;
class AudioSystem;
class Graphics;

// The engine's one object: owns the scenes, the clock, the object registry and every subsystem.
// There is no global engine state, so two runtimes can live side by side in a test.
class Runtime {
 public:
  struct Config {
    std::string contentDir;  // folder holding scenes/, resources/ (pictures, sounds, templates) and settings/
    std::string dataDir;     // preferences and saved files
    uint32_t seed = 1;
  };

  explicit Runtime(Config config);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  const Config& config() const { return config_; }
  ObjectRegistry& registry() { return registry_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Log& log() { return log_; }
  std::mt19937& random() { return random_; }

  RoutineScheduler& routines() { return *routines_; }
  TweenManager& tweens() { return *tweens_; }
  Physics& physics() { return *physics_; }
  SceneManager& sceneManager() { return *sceneManager_; }
  Resources& resources() { return *resources_; }
  Preferences& prefs() { return *prefs_; }
  Device& device() { return *device_; }
  Input& input() { return *input_; }
  // Sound: clips, voices, the output (virtual until a backend sets the device with setOutput).
  AudioSystem& audio() { return *audio_; }
  Graphics& graphics() { return *graphics_; }

  // ---- scenes
  // Makes an empty top-level scene; the first one made becomes the active scene.
  Scene& createScene(std::string name);
  // Destroys every root of the scene and removes it at the end of the frame.
  void unloadScene(Scene& scene);
  Scene* findScene(std::string_view name) const;
  // Loaded top-level scenes in load order (the persistent scene not included).
  std::vector<Scene*> scenes() const;
  // The scene new root nodes go to; nullptr while no scene is loaded.
  Scene* activeScene() const { return activeScene_; }
  void setActiveScene(Scene& scene) { activeScene_ = &scene; }
  // The scene of nodes that survive scene loads.
  Scene& persistentScene() { return *persistent_; }
  // Moves a root node (or the root of the node's tree) into the persistent scene.
  void markPersistent(Node& node);
  // Finds a node by full path: a top-level scene name, then node names ("Main/Floor1/Left").
  Node* findNode(std::string_view path) const;
  // Makes a new root node in the active scene.
  Node& createNode(std::string name);
  // Visits every node of every loaded scene (persistent scene first), depth-first, pre-order.
  void forEachNode(const std::function<void(Node&)>& fn) const;

  // The first active, enabled component of type T in any loaded scene.
  template <class T>
  T* findObjectOfType() const {
    T* found = nullptr;
    forEachNode([&](Node& n) {
      if (found || !n.activeInHierarchy() || n.isDestroyed()) return;
      if (auto* t = n.getComponent<T>(); t && t->enabled()) found = t;
    });
    return found;
  }

  // ---- destruction
  // Marks the node (and its subtree) or the component destroyed; deleted at the end of the frame.
  void destroy(Node& node);
  void destroy(Component& component);
  // Deletes everything marked. Called once at the end of each frame.
  void flushDestroyed();

  // ---- the frame
  // Runs one frame of realDelta seconds, in this order:
  //   time advances → beforeUpdate (input is read and touches dispatched) → onStart of components
  //   not yet started → onUpdate → routines → tweens → end-of-frame callbacks and routines →
  //   drawing (onDraw) → deferred destroys are flushed.
  void step(float realDelta);
  Event<> beforeUpdate;  // backends read input here; the dispatchers follow
  Event<> onDraw;
  // Starts at once the live components of the subtree that have not started yet, in the order they went
  // live, for a node made mid-frame that must act before the next frame's starts (an item handed a
  // finger the moment it is made).
  void startNow(Node& root);
  // One-shot callbacks for the end of the current frame.
  void atEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

  // Lifecycle broadcasts to every live component.
  void broadcastFocus(bool focused);
  void broadcastQuit();
  bool quitRequested() const { return quitRequested_; }
  void requestQuit() { quitRequested_ = true; }

  // Per-runtime storage of the game's one-per-type components (the singleton base keeps its instance
  // here, not in a static, so that two runtimes can live side by side).
  Ref<Component>& singletonSlot(const TypeInfo& type) { return singletons_[&type]; }

  // Grows whenever a node moves, turns, scales, changes parent or layer, and at each frame: queries that
  // cache world shapes read them again when it has changed.
  uint64_t worldVersion() const { return worldVersion_; }
  void noteWorldChanged() { ++worldVersion_; }
  // The node moved, turned or scaled (`transformOnly`), or changed parent or layer (its subtree with it).
  void noteNodeChanged(Node& node, bool transformOnly);

  // Time the last step spent in the game's own work (start, update, routines, tweens), in ms.
  double lastUpdateMs() const { return lastUpdateMs_; }

  // ---- used by Node and Component
  void registerObject(Object& object) { object.id_ = registry_.add(&object); }
  void unregisterObject(Object& object);
  void componentBecameLive(Component& component);
  void componentStoppedLive(Component& component);
  uint64_t nextEnableSerial() { return ++enableSerial_; }

 private:
  void runStarts();
  void runUpdates();
  void compactUpdateList();
  void markDestroyed(Node& node);

  Config config_;
  ObjectRegistry registry_;
  Time time_;
  Log log_;
  std::mt19937 random_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* activeScene_ = nullptr;
  std::vector<Scene*> unloading_;

  std::vector<Component*> updateList_;  // live components in enable order; nullptr where one left
  bool updateListHasHoles_ = false;
  uint64_t enableSerial_ = 0;
  uint64_t worldVersion_ = 0;

  std::vector<Ref<Node>> destroyedNodes_;
  std::vector<Ref<Component>> destroyedComponents_;
  std::vector<std::function<void()>> endOfFrame_;
  bool quitRequested_ = false;
  double lastUpdateMs_ = 0;

  std::unordered_map<const TypeInfo*, Ref<Component>> singletons_;

  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<SceneManager> sceneManager_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Graphics> graphics_;
};

}  // namespace eng
