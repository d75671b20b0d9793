/*
 * Keeps the scene tree, the activity of its nodes and their cached world matrices. A structural
 * change moves ownership between child or root lists, then pushes the scene pointer, the dirty
 * mark and the activity down the subtree, and this last step switches components on and off.
 * Setters of world values convert to local ones and go through the local setters, while matrices
 * are rebuilt only when read. Components attached dormant take no part in activation until
 * runDeferredHooks wakes them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

float wrapDegrees(float d) {
  float w = std::fmod(d, 360.0f);
  // fmod keeps the sign of its input: -90 stays -90 here and becomes 270.
  if (w < 0) w += 360.0f;
  if (w >= 360.0f - 1e-4f) w = 0;  // 359.99997 reads as 0, as angle rules expect
  return w;
}

}  // namespace

Node::Node(Runtime& runtime, std::string name) : Object(runtime), name_(std::move(name)) {}

Node::~Node() {
  runtime().physics().forget(*this);
  // Children and components go first, while this node still exists for their hooks.
  children_.clear();
  components_.clear();
}

void Node::setLayer(int layer) {
  layer_ = layer;
  runtime().noteWorldChanged();
  runtime().noteNodeChanged(*this, false);
}

int Node::siblingIndex() const {
  // A node without a parent is looked up among its scene's roots, so it must be in a scene.
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = siblingIndex();
  if (from < 0) return;
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index is the final place, counted after the removal: in A B C D, moving A to 2 gives B C A
  // D.
  list.insert(list.begin() + index, std::move(self));
}

bool Node::isChildOf(const Node& ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == &ancestor) return true;
  return false;
}

Node& Node::addChild(std::string name) {
  auto child = std::make_unique<Node>(runtime(), std::move(name));
  Node& ref = *child;
  child->parent_ = this;
  child->scene_ = scene_;
  children_.push_back(std::move(child));
  // A new node starts inactive; this call makes it active when the parent is.
  ref.refreshActive(activeInHierarchy_);
  return ref;
}

Node& Node::adoptChild(std::unique_ptr<Node> child) {
  assert(child && !child->parent_ && !child->scene_);
  Node& ref = *child;
  child->parent_ = this;
  child->setSceneRecursive(scene_);
  children_.push_back(std::move(child));
  ref.markWorldDirty(false);
  ref.refreshActive(activeInHierarchy_);
  return ref;
}

// Hands over ownership but leaves parent_ and scene_ as they were, so the caller must set them.
std::unique_ptr<Node> Node::detach() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
  assert(it != list.end());
  auto self = std::move(*it);
  list.erase(it);
  return self;
}

void Node::setParent(Node* newParent, bool keepWorld) {
  if (newParent == parent_ && (newParent || scene_)) return;
  if (newParent && (newParent == this || newParent->isChildOf(*this))) return;  // would make a cycle
  // Read before detaching, while the old ancestors still determine the world values.
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();

  auto self = detach();
  parent_ = newParent;
  if (newParent) {
    setSceneRecursive(newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  // The reads above may have left a clean matrix built from the old parent, so it must be marked
  // again even when the local values stay.
  markWorldDirty(false);
  if (keepWorld) {
    setPosition(worldPos);
    setRotation(worldRot);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
    glm::vec3 s = worldScale;
    // Per axis: world scale 6 under parent scale 2 gives local 3. A zero parent axis cannot be
    // divided by, so the world value is taken as it is.
    for (int i = 0; i < 3; ++i) s[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : worldScale[i];
    setLocalScale(s);
  }
  // Comes last, so that enable and disable hooks see the final parent and transform.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::setSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->setSceneRecursive(scene);
}

Node* Node::find(std::string_view path) const {
  const Node* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    // The first undestroyed child with the name is taken; if the rest of the path fails below it,
    // a later namesake is not tried.
    for (auto& c : cur->children_)
      if (c->name_ == part && !c->isDestroyed()) {
        next = c.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // cur is still this node only when the path was empty, which finds nothing.
  return const_cast<Node*>(cur == this ? nullptr : cur);
}

// At each level all direct children are tested before any subtree: if the children are A (holding
// an X) and then X, the direct X is returned.
Node* Node::findDeep(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name && !c->isDestroyed()) return c.get();
  for (auto& c : children_)
    if (Node* n = c->findDeep(name)) return n;
  return nullptr;
}

std::string Node::path() const {
  std::string p = name_;
  for (const Node* n = parent_; n; n = n->parent_) p = n->name_ + "/" + p;
  // The scene name comes first: B under root A in scene Main gives "Main/A/B". Scene::find expects
  // the path without that first part.
  return scene_ ? scene_->name() + "/" + p : p;
}

void Node::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Outside a scene only the flag is kept; it takes effect once the node is placed in one.
  if (!scene_) return;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && scene_ != nullptr && !isDestroyed();
  bool deactivated = activeInHierarchy_ && !now;
  // Stored before any hook runs, so hooks already read the new state.
  activeInHierarchy_ = now;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // Dormant components are passed over; wake() works out their live state later.
    if (!c.created_) continue;
    // A node going inactive ends the routines of all its components, disabled ones included.
    if (deactivated) runtime().routines().stopOwnedBy(c);
    // setLive ignores an unchanged state, so refreshing twice does not repeat a hook.
    c.setLive(now && c.enabled_ && !c.isDestroyed());
  }
  // Index loop: a hook may add children while we walk.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(now);
}

Component& Node::attach(std::unique_ptr<Component> component, Hooks hooks) {
  Component& c = *component;
  c.node_ = this;
  c.registerWith(runtime());
  // Listed before its hooks run, so that a lookup on the node from onCreate can find it.
  components_.push_back(std::move(component));
  if (hooks == Hooks::Run) wake(c);
  return c;
}

void Node::wake(Component& c) {
  // onCreate runs even for a component destroyed meanwhile, so that its onDestroy always follows one.
  c.created_ = true;
  c.onCreate();
  // onCreate may have destroyed the component or node, or changed the enabled flag, so all of
  // these are read after it.
  if (!c.isDestroyed() && !isDestroyed()) c.setLive(c.enabled_ && activeInHierarchy_);
}

void Node::runDeferredHooks() {
  Node* self = this;
  runDeferredHooks(std::span<Node* const>(&self, 1));
}

void Node::runDeferredHooks(std::span<Node* const> roots) {
  // Walking the live child and root lists would skip a node whenever a hook takes an earlier one out of
  // its list, so the walk follows a list made up front. A Ref still resolves a node destroyed by a hook
  // (until the end of the frame), and its components get onCreate as any destroyed dormant one does.
  std::vector<Ref<Node>> order;
  std::function<void(Node&)> list = [&](Node& n) {
    // A node is listed before its children, which gives the pre-order of the wake-up.
    order.emplace_back(n);
    for (auto& ch : n.children_) list(*ch);
  };
  for (Node* r : roots) list(*r);
  for (auto& ref : order)
    if (Node* n = ref.get()) n->wakeOwnComponents();
}

void Node::wakeOwnComponents() {
  // Index loop: a hook may add components while we walk.
  for (size_t i = 0; i < components_.size(); ++i)
    if (!components_[i]->created_) wake(*components_[i]);
}

// ---- transform

void Node::markWorldDirty(bool transformOnly) {
  runtime().noteNodeChanged(*this, transformOnly);
  markSubtreeDirty();
}

void Node::markSubtreeDirty() {
  // Stands before the early return, so the runtime is told of a change even when the matrix is
  // already dirty.
  runtime().noteWorldChanged();
  if (worldDirty_) return;  // a dirty node's descendants are dirty too
  worldDirty_ = true;
  for (auto& c : children_) c->markSubtreeDirty();
}

void Node::setLocalPosition(const glm::vec3& p) {
  localPos_ = p;
  markWorldDirty();
}

void Node::setLocalRotation(const glm::quat& q) {
  // Normalized so that rounding from repeated products does not grow into a distortion of the
  // matrix.
  localRot_ = glm::normalize(q);
  markWorldDirty();
}

void Node::setLocalScale(const glm::vec3& s) {
  localScale_ = s;
  markWorldDirty();
}

static glm::quat quatFromEuler(const glm::vec3& deg) {
  glm::vec3 r = glm::radians(deg);
  // z first, then x, then y
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Takes the angles out in the same Y-X-Z order in which quatFromEuler multiplies them; a yaw of
// -90 reads as 270.
static glm::vec3 eulerFromQuat(const glm::quat& q) {
  float yaw, pitch, roll;
  glm::extractEulerAngleYXZ(glm::mat4_cast(q), yaw, pitch, roll);
  return {wrapDegrees(glm::degrees(pitch)), wrapDegrees(glm::degrees(yaw)), wrapDegrees(glm::degrees(roll))};
}

glm::vec3 Node::localEuler() const { return eulerFromQuat(localRot_); }
void Node::setLocalEuler(const glm::vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }

const glm::mat4& Node::localToWorld() const {
  if (worldDirty_) {
    glm::mat4 local = glm::translate(glm::mat4(1), localPos_) * glm::mat4_cast(localRot_) *
                      glm::scale(glm::mat4(1), localScale_);
    // Reading the parent's matrix cleans the ancestors first, so a read never leaves a clean node
    // below a dirty one. The early return in markSubtreeDirty depends on that.
    world_ = parent_ ? parent_->localToWorld() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

void Node::setPosition(const glm::vec3& p) {
  // Under an unrotated parent at x 10 with scale 2, world x 14 becomes local x 2.
  setLocalPosition(parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(p, 1)) : p);
}

glm::quat Node::rotation() const { return parent_ ? parent_->rotation() * localRot_ : localRot_; }

void Node::setRotation(const glm::quat& q) {
  // World rotation is parent times local, so local is the parent's inverse times the world
  // rotation, in that order.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Node::euler() const { return eulerFromQuat(rotation()); }
void Node::setEuler(const glm::vec3& degrees) { setRotation(quatFromEuler(degrees)); }

// Multiplies the scales axis by axis and ignores rotation, so below a rotated, unevenly scaled
// parent it can differ from the scale in the matrix.
glm::vec3 Node::lossyScale() const {
  glm::vec3 s = localScale_;
  for (const Node* n = parent_; n; n = n->parent_) s *= n->localScale_;
  return s;
}

}  // namespace eng
