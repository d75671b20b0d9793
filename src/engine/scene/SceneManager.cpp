#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"

namespace eng {

namespace {
// Building takes progress up to this point; the rest is activation.
constexpr float kBuiltProgress = 0.9f;
}  // namespace

SceneLoad::SceneLoad() = default;
SceneLoad::~SceneLoad() = default;

float SceneLoad::progress() const {
  switch (stage_) {
    case Stage::Queued:
      return 0;
    case Stage::Building: {
      // Reading the file counts as one step, each root as one more.
      float steps = static_cast<float>(file_->rootCount() + 1);
      return kBuiltProgress * static_cast<float>(file_->builtCount() + 1) / steps;
    }
    case Stage::Ready:
      return kBuiltProgress;
    case Stage::Done:
      return 1;
    case Stage::Failed:
      return 0;
  }
  return 0;
}

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {}

SceneManager::~SceneManager() = default;

std::string SceneManager::scenePath(std::string_view name) const {
  return (std::filesystem::path(runtime_.config().contentDir) / "scenes" / (std::string(name) + ".json"))
      .string();
}

std::unique_ptr<SceneFile> SceneManager::open(const std::string& name) {
  std::string path = scenePath(name);
  if (!std::filesystem::is_regular_file(path)) {
    runtime_.log().error("no scene \"" + name + "\" (" + path + ")");
    return nullptr;
  }
  std::string file = "scenes/" + name + ".json";
  return std::make_unique<SceneFile>(runtime_, readJsonFile(path, file), file);
}

Scene& SceneManager::activate(const std::string& name, LoadMode mode,
                              std::vector<std::unique_ptr<Node>> roots) {
  if (mode == LoadMode::Single)
    for (Scene* old : runtime_.scenes()) runtime_.unloadScene(*old);
  bool hadActive = activeScene() != nullptr;
  Scene& scene = runtime_.createScene(name);
  if (mode == LoadMode::Single || !hadActive) runtime_.setActiveScene(scene);
  // Every root is in place before the first hook runs; then the file's roots wake, whatever a hook does
  // to the scene's list of roots (roots a hook adds are awake already).
  std::vector<Node*> placed;
  for (auto& root : roots) placed.push_back(&scene.adoptRoot(std::move(root)));
  Node::runDeferredHooks(placed);
  return scene;
}

Scene* SceneManager::loadScene(std::string name, LoadMode mode) {
  auto file = open(name);
  if (!file) return nullptr;
  return &activate(name, mode, file->finish());
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(std::string name, LoadMode mode) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = std::move(name);
  load->mode_ = mode;
  loads_.push_back(load);
  return load;
}

void SceneManager::unloadScene(std::string name) {
  runtime_.atEndOfFrame([this, name = std::move(name)] {
    Scene* scene = runtime_.findScene(name);
    if (scene && scene != &runtime_.persistentScene()) runtime_.unloadScene(*scene);
  });
}

Scene* SceneManager::activeScene() const {
  auto loaded = runtime_.scenes();
  if (loaded.empty()) return nullptr;
  // The runtime's active scene may be one that is being unloaded; the first loaded one then stands in.
  Scene* active = runtime_.activeScene();
  return std::find(loaded.begin(), loaded.end(), active) != loaded.end() ? active : loaded.front();
}

void SceneManager::setActiveScene(Scene& scene) { runtime_.setActiveScene(scene); }

void SceneManager::advance(SceneLoad& load) {
  using Stage = SceneLoad::Stage;
  switch (load.stage_) {
    case Stage::Queued:
      load.file_ = open(load.name_);
      load.stage_ = load.file_ ? Stage::Building : Stage::Failed;
      break;
    case Stage::Building:
      load.file_->buildNext();
      if (load.file_->allBuilt()) {
        load.roots_ = load.file_->finish();
        load.file_.reset();
        load.stage_ = Stage::Ready;
      }
      break;
    case Stage::Ready:
      if (!load.allowActivation) break;
      load.scene_ = &activate(load.name_, load.mode_, std::move(load.roots_));
      load.stage_ = Stage::Done;
      load.completed.invoke();
      break;
    case Stage::Done:
    case Stage::Failed:
      break;
  }
}

void SceneManager::tick() {
  if (loads_.empty()) return;
  std::shared_ptr<SceneLoad> load = loads_.front();  // kept alive: a completion listener may drop its own
  try {
    advance(*load);
  } catch (...) {
    // A broken scene file fails this load only; the error goes on to the caller of the frame.
    load->stage_ = SceneLoad::Stage::Failed;
    load->file_.reset();
    load->roots_.clear();
    loads_.pop_front();
    throw;
  }
  if (load->isDone()) loads_.pop_front();
}

void SceneManager::cancelLoads() {
  for (auto& load : loads_) {
    load->stage_ = SceneLoad::Stage::Failed;
    load->file_.reset();
    load->roots_.clear();
  }
  loads_.clear();
}

}  // namespace eng
