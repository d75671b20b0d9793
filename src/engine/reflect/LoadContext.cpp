/*
 * Tracks the place reached in a JSON file while its nodes are built, and finds nodes by path. The
 * pushed keys form the location that fail puts into its LoadError. defer stores a copy of them
 * with each fix-up, and runFixups puts that copy back before the call, so a late error still names
 * the place that asked for the fix-up.
 */
#include "engine/reflect/LoadContext.h"

#include "engine/io/StateDump.h"
#include "engine/scene/Node.h"

namespace eng {

LoadError::LoadError(std::string file, std::string location, std::string reason)
    : std::runtime_error(file + ": at " + (location.empty() ? "/" : location) + ": " + reason),
      file_(std::move(file)),
      location_(std::move(location)),
      reason_(std::move(reason)) {}

std::string LoadContext::location() const {
  std::string out;
  for (auto& w : where_) out += "/" + w;
  return out;
}

void LoadContext::fail(const std::string& reason) const { throw LoadError(file_, location(), reason); }

Node* LoadContext::resolvePath(const std::string& path) const {
  if (root_) {
    if (path.empty() || path == ".") return root_;
    return root_->find(path);
  }
  size_t slash = path.find('/');
  std::string_view head = std::string_view(path).substr(0, slash);
  for (Node* r : roots_) {
    if (r->name() != head) continue;
    if (slash == std::string::npos) return r;
    // Roots may share a name: "Floor1/Left" asks the first Floor1 for "Left" and goes on to the
    // next Floor1 if that one has none.
    if (Node* n = r->find(std::string_view(path).substr(slash + 1))) return n;
  }
  return nullptr;
}

void LoadContext::defer(std::function<void(LoadContext&)> fixup) {
  fixups_.push_back({where_, std::move(fixup)});
}

void LoadContext::runFixups() {
  // Taken out first, so that a fix-up which defers another does not grow the vector being walked;
  // the new one waits for the next call.
  auto fixups = std::move(fixups_);
  fixups_.clear();
  auto saved = where_;
  for (auto& f : fixups) {
    where_ = f.where;
    f.fn(*this);
  }
  where_ = saved;
}

// The same path the dump gives the node itself, so a reference can be looked up among the dumped nodes.
std::string DumpContext::pathOf(const Node* node) const { return node ? dumpPath(*node) : std::string(); }

}  // namespace eng
