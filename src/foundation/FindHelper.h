#pragma once
#include <string_view>

#include "engine/scene/Node.h"

namespace game {

// Finding nodes below a parent by name, whatever their depth.
struct FindHelper {
  FindHelper() = delete;

  // A node named `name` below `parent` (never `parent` itself): a direct child of that name first;
  // without one, the same search below each child in child order, the first match winning. `name` may
  // be a slash path ("Body/Point"), tried below `parent` and then below each descendant the same way.
  static eng::Node* FindChild(const eng::Node& parent, std::string_view name);

  // The T of the node FindChild finds, added to it when it has none; nullptr when there is no node.
  template <class T>
  static T* FindChild(const eng::Node& parent, std::string_view name) {
    eng::Node* node = FindChild(parent, name);
    if (!node) return nullptr;
    if (T* existing = node->getComponent<T>()) return existing;
    return &node->addComponent<T>();
  }
};

}  // namespace game
