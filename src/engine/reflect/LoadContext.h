#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class Node;
class Runtime;

// A scene or template file that could not be loaded: names the file, the JSON location and the reason.
class LoadError : public std::runtime_error {
 public:
  LoadError(std::string file, std::string location, std::string reason);
  const std::string& file() const { return file_; }
  const std::string& location() const { return location_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_, location_, reason_;
};

// State of one file being read: where in the JSON we are (for error messages), the file's root node
// (references are paths relative to it), and the reference fix-ups that run once the tree is built.
class LoadContext {
 public:
  LoadContext(Runtime& runtime, std::string file) : runtime_(runtime), file_(std::move(file)) {}

  Runtime& runtime() const { return runtime_; }
  const std::string& file() const { return file_; }
  // JSON pointer of the current place, e.g. "/children/2/components/0/speed".
  std::string location() const;
  void push(std::string key) { where_.push_back(std::move(key)); }
  void pop() { where_.pop_back(); }

  [[noreturn]] void fail(const std::string& reason) const;

  void setRoot(Node* root) { root_ = root; }
  Node* root() const { return root_; }
  // A scene file has several roots and no single one: its paths begin with a root's name
  // ("Floor1/Left"), as paths below a top-level scene do.
  void setRoots(std::vector<Node*> roots) { roots_ = std::move(roots); }
  // Resolves a path relative to the root: "" or "." is the root itself, "A/B" a descendant. Without a
  // root, the first name picks one of the roots.
  Node* resolvePath(const std::string& path) const;

  // Runs after the whole tree exists; fix-ups fail with the location recorded when they were added.
  void defer(std::function<void(LoadContext&)> fixup);
  void runFixups();

 private:
  Runtime& runtime_;
  std::string file_;
  std::vector<std::string> where_;
  Node* root_ = nullptr;
  std::vector<Node*> roots_;
  struct Fixup {
    std::vector<std::string> where;
    std::function<void(LoadContext&)> fn;
  };
  std::vector<Fixup> fixups_;
};

// Writes references in the harness dump: as full node paths.
class DumpContext {
 public:
  std::string pathOf(const Node* node) const;
};

// A scoped push of a JSON location.
class LoadScope {
 public:
  LoadScope(LoadContext& ctx, std::string key) : ctx_(ctx) { ctx_.push(std::move(key)); }
  ~LoadScope() { ctx_.pop(); }

 private:
  LoadContext& ctx_;
};

}  // namespace eng
