#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace eng {

class Scene;
class Physics;
template <class T>
class ColliderList;

// An element of the scene tree. Owns its children and components. Coordinates are world units, y up;
// the camera looks toward +z, so a smaller z is nearer the viewer.
class Node : public Object {
 public:
  Node(Runtime& runtime, std::string name);
  ~Node() override;

  // ---- identity and tree
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void setLayer(int layer);

  Node* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  size_t childCount() const { return children_.size(); }
  Node* child(size_t index) const { return children_[index].get(); }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  bool isChildOf(const Node& ancestor) const;  // true for any descendant of ancestor

  // Makes a new child node (active, identity transform).
  Node& addChild(std::string name);
  // Takes ownership of a detached node (made with std::make_unique<Node>) as the last child, keeping its
  // local transform; enable hooks run where it becomes active.
  Node& adoptChild(std::unique_ptr<Node> child);
  // Moves this node under newParent (nullptr: a root of its scene). keepWorld keeps its world
  // position, rotation and scale; otherwise its local values stay.
  void setParent(Node* newParent, bool keepWorld = true);

  // A direct child by name, or a descendant by slash path ("Body/CBody").
  Node* find(std::string_view path) const;
  // Depth-first search of the descendants in child order (self not tested).
  Node* findDeep(std::string_view name) const;
  // Names from the top-level root down, joined by "/".
  std::string path() const;

  // ---- activation
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // ---- transform (local)
  const glm::vec3& localPosition() const { return localPos_; }
  void setLocalPosition(const glm::vec3& p);
  const glm::quat& localRotation() const { return localRot_; }
  void setLocalRotation(const glm::quat& q);
  // Euler angles in degrees, each in [0, 360); applied z, then x, then y.
  glm::vec3 localEuler() const;
  void setLocalEuler(const glm::vec3& degrees);
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalScale(const glm::vec3& s);

  // ---- transform (world)
  glm::vec3 position() const { return glm::vec3(localToWorld()[3]); }
  void setPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void setRotation(const glm::quat& q);
  glm::vec3 euler() const;
  void setEuler(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;
  const glm::mat4& localToWorld() const;
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
  }
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1));
  }
  glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 up() const { return transformDirection({0, 1, 0}); }
  glm::vec3 right() const { return transformDirection({1, 0, 0}); }

  // ---- components
  // Whether attaching a component runs its hooks now, or leaves it dormant (no onCreate, onEnable,
  // not updated) until runDeferredHooks reaches it. Scene files attach dormant components so that
  // every hook sees the whole file, references resolved.
  enum class Hooks { Run, Defer };
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  Component& addComponent(std::unique_ptr<Component> component, Hooks hooks = Hooks::Run) {
    return attach(std::move(component), hooks);
  }
  // Wakes the dormant components of this subtree, depth-first, pre-order: for each component onCreate,
  // then onEnable when it is enabled and the node active in the hierarchy.
  void runDeferredHooks();
  // The same for the trees of a whole file, in order. The nodes to visit are listed before the first
  // hook runs: a hook may move nodes of the file (to the persistent scene, to another parent, to
  // another place among their siblings) and every one still wakes once, in file order.
  static void runDeferredHooks(std::span<Node* const> roots);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    return out;
  }
  // Self first, then descendants depth-first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  // Self first, then the ancestors.
  template <class T>
  T* getComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (auto* t = n->getComponent<T>()) return t;
    return nullptr;
  }

 private:
  friend class Runtime;
  friend class Scene;
  friend class Component;
  friend class Physics;
  template <class>
  friend class ColliderList;

  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (auto& ch : children_) ch->collectInChildren(out, includeInactive);
  }

  Component& attach(std::unique_ptr<Component> component, Hooks hooks = Hooks::Run);
  void wake(Component& component);
  void wakeOwnComponents();
  // The transform of this node changed: its world matrix and its descendants' are made again when
  // read, and the runtime hears of the move (the collision world reads the colliders below again).
  void markWorldDirty(bool transformOnly = true);
  void markSubtreeDirty();
  // Recomputes activeInHierarchy below here and runs onEnable/onDisable where it changed.
  void refreshActive(bool parentActive);
  void setSceneRecursive(Scene* scene);
  std::unique_ptr<Node> detach();

  std::string name_;
  int layer_ = 0;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true once placed under an active root

  glm::vec3 localPos_{0};
  glm::quat localRot_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  mutable glm::mat4 world_{1};
  mutable bool worldDirty_ = true;
  // Kept by the collision world: colliders of this node it lists, and whether it has the node's move
  // still to read.
  int listedColliders_ = 0;
  bool movedQueued_ = false;
};

template <class T>
T* Component::getComponent() const {
  return node_->getComponent<T>();
}

}  // namespace eng
