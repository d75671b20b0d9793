/*
 * Drives the frame and carries out the life cycle of scenes, nodes and components around it. Live
 * components sit in one list that the start and update passes walk by index; leaving it only
 * blanks a slot, and the gaps are closed once the passes are over. Destruction has two stages: a
 * mark and a queued handle at once, then hooks and deletion in the flush, so an object destroyed
 * mid-frame can still be reached until then. Unloading a scene goes the same way, the scene itself
 * being dropped after its nodes.
 */
#include "engine/core/Runtime.h"

#include <chrono>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/io/Preferences.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/resource/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

namespace eng {

// The seed is read from the member, since the parameter has been moved from; config_ is declared
// before random_ and so is ready first.
Runtime::Runtime(Config config) : config_(std::move(config)), random_(config_.seed) {
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
  routines_ = std::make_unique<RoutineScheduler>(*this);
  tweens_ = std::make_unique<TweenManager>(*this);
  physics_ = std::make_unique<Physics>(*this);
  sceneManager_ = std::make_unique<SceneManager>(*this);
  resources_ = std::make_unique<Resources>(*this, config_.contentDir);
  prefs_ = std::make_unique<Preferences>(log_, config_.dataDir);
  device_ = std::make_unique<Device>();
  input_ = std::make_unique<Input>();
  audio_ = std::make_unique<AudioSystem>(*this);
  graphics_ = std::make_unique<Graphics>(*this);
}

Runtime::~Runtime() {
  // Scenes go first: component hooks still reach the subsystems while they are torn down.
  for (auto& s : scenes_)
    for (auto& r : s->roots_) destroy(*r);
  for (auto& r : persistent_->roots_) destroy(*r);
  flushDestroyed();
  // Cleared by hand while the registry and physics still exist, because deleted objects unregister
  // themselves and node changes are passed to physics.
  scenes_.clear();
  persistent_.reset();
  tweens_.reset();
  routines_.reset();
}

void Runtime::noteNodeChanged(Node& node, bool transformOnly) { physics_->noteChanged(node, transformOnly); }

// ---- scenes

Scene& Runtime::createScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
  if (!activeScene_) activeScene_ = scenes_.back().get();
  return *scenes_.back();
}

void Runtime::unloadScene(Scene& scene) {
  for (auto& r : scene.roots_) destroy(*r);
  // The scene object must outlast its nodes, which are only marked here. Until the flush removes
  // it, findScene and scenes leave it out.
  unloading_.push_back(&scene);
}

Scene* Runtime::findScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name() == name && std::find(unloading_.begin(), unloading_.end(), s.get()) == unloading_.end())
      return s.get();
  if (persistent_ && persistent_->name() == name) return persistent_.get();
  return nullptr;
}

std::vector<Scene*> Runtime::scenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (std::find(unloading_.begin(), unloading_.end(), s.get()) == unloading_.end()) out.push_back(s.get());
  return out;
}

void Runtime::markPersistent(Node& node) {
  Node* root = &node;
  while (root->parent()) root = root->parent();
  if (root->scene() == persistent_.get()) return;
  // The whole tree moves, with ownership passing from the old scene to the persistent one.
  persistent_->adoptRoot(root->detach());
}

// "Main/Floor1/Left" looks up scene "Main" and then "Floor1/Left" inside it. A path without a
// slash names no node and gives nullptr.
Node* Runtime::findNode(std::string_view path) const {
  size_t slash = path.find('/');
  Scene* scene = findScene(path.substr(0, slash));
  if (!scene || slash == std::string_view::npos) return nullptr;
  return scene->find(path.substr(slash + 1));
}

Node& Runtime::createNode(std::string name) {
  if (!activeScene_) createScene("Untitled");
  return activeScene_->addRoot(std::move(name));
}

void Runtime::forEachNode(const std::function<void(Node&)>& fn) const {
  std::function<void(Node&)> walk = [&](Node& n) {
    fn(n);
    for (size_t i = 0; i < n.childCount(); ++i) walk(*n.child(i));
  };
  for (auto& r : persistent_->roots_) walk(*r);
  // Scenes waiting to be unloaded are not visited, as scenes() leaves them out.
  for (Scene* s : scenes())
    for (size_t i = 0; i < s->roots_.size(); ++i) walk(*s->roots_[i]);
}

// ---- destruction

void Runtime::markDestroyed(Node& node) {
  if (node.destroyed_) return;
  node.destroyed_ = true;
  for (auto& c : node.components_) c->destroyed_ = true;
  for (auto& ch : node.children_) markDestroyed(*ch);
}

void Runtime::destroy(Node& node) {
  if (node.destroyed_) return;
  markDestroyed(node);
  // Only the top node is queued; its descendants are just marked and go with it in the flush.
  destroyedNodes_.emplace_back(&node);
}

void Runtime::destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  destroyedComponents_.emplace_back(&component);
}

void Runtime::flushDestroyed() {
  // Hooks may destroy more objects; loop until nothing is left.
  while (!destroyedNodes_.empty() || !destroyedComponents_.empty()) {
    // The queue is taken whole, so anything a hook destroys lands in an empty one and is handled
    // by the next turn of the loop.
    auto components = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      // Routines stop and the component leaves live state before onDestroy runs.
      routines_->stopOwnedBy(*c);
      c->setLive(false);
      if (c->created_) c->onDestroy();
      auto& list = c->node_->components_;
      // The node's list owns the component, so this deletes it; c must not be used afterwards.
      std::erase_if(list, [&](auto& p) { return p.get() == c; });
    }
    auto nodes = std::move(destroyedNodes_);
    destroyedNodes_.clear();
    for (auto& ref : nodes) {
      Node* n = ref.get();
      if (!n) continue;  // deleted with an ancestor already
      // Disable the whole subtree, then onDestroy, children first, then delete.
      std::function<void(Node&)> disable = [&](Node& x) {
        for (auto& c : x.components_) {
          routines_->stopOwnedBy(*c);
          c->setLive(false);
        }
        for (auto& ch : x.children_) disable(*ch);
      };
      // The whole subtree is disabled before the first onDestroy, so a hook cannot find another
      // part of it still running.
      disable(*n);
      std::function<void(Node&)> notify = [&](Node& x) {
        for (auto& ch : x.children_) notify(*ch);
        for (auto& c : x.components_)
          if (c->created_) c->onDestroy();
      };
      notify(*n);
      // Hooks have run since the handle was last resolved, so it is checked again before the node
      // is used.
      if (ref.get()) n->detach();  // the unique_ptr dies here, deleting the subtree
    }
  }
  for (Scene* s : unloading_) {
    std::erase_if(scenes_, [&](auto& p) { return p.get() == s; });
    // With scenes A and B loaded and A active, unloading A makes B active; with none left there is
    // no active scene.
    if (activeScene_ == s) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
  }
  unloading_.clear();
}

void Runtime::unregisterObject(Object& object) {
  if (!object.id_.isNull()) registry_.remove(object.id_);
  object.id_ = {};
}

// ---- update list

void Runtime::componentBecameLive(Component& c) {
  // The component remembers its index so that leaving the list needs no search.
  c.updateSlot_ = static_cast<int64_t>(updateList_.size());
  updateList_.push_back(&c);
}

void Runtime::componentStoppedLive(Component& c) {
  if (c.updateSlot_ >= 0) {
    // Blanked rather than erased, because a pass may be walking the list by index and the other
    // components' slots must stay right. The slot check makes a second call harmless.
    updateList_[c.updateSlot_] = nullptr;
    updateListHasHoles_ = true;
  }
  c.updateSlot_ = -1;
}

void Runtime::compactUpdateList() {
  if (!updateListHasHoles_) return;
  size_t w = 0;
  for (Component* c : updateList_)
    if (c) {
      // Order is kept and each moved component learns its new index: A, gap, B becomes A, B, with
      // B going from slot 2 to 1.
      c->updateSlot_ = static_cast<int64_t>(w);
      updateList_[w++] = c;
    }
  updateList_.resize(w);
  updateListHasHoles_ = false;
}

// ---- the frame

void Runtime::runStarts() {
  size_t n = updateList_.size();  // components enabled during this pass start next frame
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (!c || c->started_ || c->isDestroyed()) continue;
    // Set before the hook, so that a startNow called from inside onStart does not start the same
    // component twice.
    c->started_ = true;
    c->onStart();
  }
}

void Runtime::startNow(Node& root) {
  auto inside = [&root](const Node* n) {
    for (; n; n = n->parent())
      if (n == &root) return true;
    return false;
  };
  // Gathered first, since onStart may add to the update list and upset a loop over it. The handles
  // let a component destroyed by an earlier onStart be skipped.
  std::vector<Ref<Component>> waiting;
  for (Component* c : updateList_)
    if (c && !c->started_ && !c->isDestroyed() && inside(&c->node())) waiting.emplace_back(c);
  for (auto& ref : waiting)
    if (Component* c = ref.live(); c && !c->started_) {
      c->started_ = true;
      c->onStart();
    }
}

void Runtime::runUpdates() {
  size_t n = updateList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    // A component that went live during the start pass is in the list but not started, so it gets
    // no update before its onStart.
    if (!c || !c->started_ || c->isDestroyed()) continue;
    c->onUpdate();
  }
}

void Runtime::step(float realDelta) {
  using Clock = std::chrono::steady_clock;
  // Time advances first, so everything later in the frame reads the new delta.
  time_.advance(realDelta);
  noteWorldChanged();
  input_->beginFrame(realDelta);
  sceneManager_->tick();
  beforeUpdate.invoke();

  auto t0 = Clock::now();
  runStarts();
  runUpdates();
  routines_->tick();
  tweens_->tick(time_.deltaTime, time_.unscaledDeltaTime);
  compactUpdateList();
  lastUpdateMs_ = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();

  // Moved out before the calls, so a callback that asks for another gets it at the end of the next
  // frame.
  auto callbacks = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& fn : callbacks) fn();
  routines_->tickEndOfFrame();

  // Drawing comes before the flush, so objects destroyed this frame still exist while onDraw runs.
  onDraw.invoke();
  flushDestroyed();
  // Closes gaps left since the first compaction, so the next frame starts on a dense list.
  compactUpdateList();
}

void Runtime::broadcastFocus(bool focused) {
  // Handles are collected first because a hook may add or destroy components; those destroyed on
  // the way are passed over.
  std::vector<Ref<Component>> all;
  for (Component* c : updateList_)
    if (c) all.emplace_back(c);
  for (auto& r : all)
    if (Component* c = r.live()) c->onApplicationFocus(focused);
}

void Runtime::broadcastQuit() {
  std::vector<Ref<Component>> all;
  // There is no check of started_, so components still waiting for onStart are told as well.
  for (Component* c : updateList_)
    if (c) all.emplace_back(c);
  for (auto& r : all)
    if (Component* c = r.live()) c->onApplicationQuit();
}

}  // namespace eng
