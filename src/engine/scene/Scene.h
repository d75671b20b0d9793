#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {

// A top-level scene: a named list of root nodes ("Start", "Loading", "Main", and the runtime's own
// scene of persistent nodes).
class Scene {
 public:
  Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}
  ~Scene();

  const std::string& name() const { return name_; }
  Runtime& runtime() const { return runtime_; }
  const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
  // A root by name, or a node by a slash path starting at a root name ("Main/Floor1").
  Node* find(std::string_view path) const;

  // Makes a new root node.
  Node& addRoot(std::string name);
  // Takes ownership of a detached node as a new root, running enable hooks if it becomes active.
  Node& adoptRoot(std::unique_ptr<Node> node);

 private:
  friend class Node;
  friend class Runtime;
  Runtime& runtime_;
  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace eng
