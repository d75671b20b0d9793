/*
 * Owns a scene's root nodes, finds nodes by a path that starts at a root name, and places new or
 * detached nodes at the end of the root list.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Runtime.h"

namespace eng {

Scene::~Scene() { roots_.clear(); }

Node* Scene::find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != head || r->isDestroyed()) continue;
    if (slash == std::string_view::npos) return r.get();
    // Roots may share a name: when the rest of the path fails below one, the next is tried.
    if (Node* n = r->find(path.substr(slash + 1))) return n;
  }
  return nullptr;
}

Node& Scene::addRoot(std::string name) {
  auto node = std::make_unique<Node>(runtime_, std::move(name));
  return adoptRoot(std::move(node));
}

Node& Scene::adoptRoot(std::unique_ptr<Node> node) {
  Node& ref = *node;
  node->parent_ = nullptr;
  node->setSceneRecursive(this);
  roots_.push_back(std::move(node));
  ref.markWorldDirty(false);
  ref.refreshActive(true);
  return ref;
}

}  // namespace eng
