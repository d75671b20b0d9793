#include "app/TargetResolver.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/io/StateDump.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {

// The first enabled component of a type on the node, else the first one.
template <class T>
T* preferEnabled(const eng::Node& node) {
  auto all = node.getComponents<T>();
  for (T* c : all)
    if (c->enabled()) return c;
  return all.empty() ? nullptr : all.front();
}

// A point of a node in world units, and the camera that shows it (nullptr: the main camera).
struct Aim {
  glm::vec3 world;
  eng::Camera* camera = nullptr;
};

// Where a finger aims at a node, tried in order; the first rule that knows the node wins.
using AimRule = std::optional<Aim> (*)(const eng::Node&);
const AimRule kAimRules[] = {
    [](const eng::Node& n) -> std::optional<Aim> {
      if (auto* box = preferEnabled<eng::BoxCollider>(n)) return Aim{box->worldBounds().center};
      return std::nullopt;
    },
    [](const eng::Node& n) -> std::optional<Aim> {
      if (auto* shape = preferEnabled<eng::Collider2D>(n)) return Aim{shape->bounds().center};
      return std::nullopt;
    },
    [](const eng::Node& n) -> std::optional<Aim> {  // a UI element, seen by its canvas's camera
      auto* rect = n.getComponent<eng::RectTransform>();
      eng::Canvas* canvas = rect ? rect->canvas() : nullptr;
      if (!canvas || !canvas->worldCamera()) return std::nullopt;
      return Aim{rect->worldCenter(), canvas->worldCamera()};
    },
};

Aim aimAt(const eng::Node& node) {
  for (AimRule rule : kAimRules)
    if (auto aim = rule(node)) return *aim;
  return Aim{node.position()};
}

eng::Camera& mainCamera(eng::Runtime& rt, const std::string& why) {
  eng::Camera* cam = eng::Camera::main(rt);
  if (!cam) throw TargetNotFound("no camera to " + why);
  return *cam;
}

glm::vec2 toScreen(eng::Camera& cam, glm::vec3 world) { return glm::vec2(cam.worldToScreenPoint(world)); }

// The first node named `name` among `tops` and below them, depth-first, preferring an active one.
eng::Node* findNamed(std::vector<eng::Node*> tops, const std::string& name) {
  eng::Node* inactive = nullptr;
  std::vector<eng::Node*> todo(tops.rbegin(), tops.rend());
  while (!todo.empty()) {
    eng::Node* n = todo.back();
    todo.pop_back();
    if (n->name() == name) {
      if (n->activeInHierarchy()) return n;
      if (!inactive) inactive = n;
    }
    for (auto it = n->children().rbegin(); it != n->children().rend(); ++it) todo.push_back(it->get());
  }
  return inactive;
}

// A dump path, or "Prefix/**/Name": a node named Name anywhere below Prefix, a node path or a
// top-level scene (items move between containers, so their full path changes as they are played with).
eng::Node* findTargetNode(eng::Runtime& rt, const std::string& path) {
  constexpr std::string_view kAnyDepth = "/**/";
  size_t at = path.find(kAnyDepth);
  if (at == std::string::npos) return eng::findNodeByDumpPath(rt, path);
  std::string prefix = path.substr(0, at), name = path.substr(at + kAnyDepth.size());
  std::vector<eng::Node*> tops;
  if (prefix.find('/') == std::string::npos) {
    if (eng::Scene* scene = rt.findScene(prefix))
      for (auto& root : scene->roots()) tops.push_back(root.get());
  } else if (eng::Node* root = eng::findNodeByDumpPath(rt, prefix)) {
    for (auto& child : root->children()) tops.push_back(child.get());
  }
  return findNamed(std::move(tops), name);
}

}  // namespace

glm::vec2 resolveTarget(eng::Runtime& rt, const Target& target) {
  glm::vec3 offset(target.offset, 0);
  switch (target.kind) {
    case Target::Kind::Screen: {
      if (target.offset == glm::vec2(0)) return target.point;
      eng::Camera& cam = mainCamera(rt, "turn the offset into pixels");
      glm::vec3 world = cam.screenToWorldPoint(glm::vec3(target.point, 0));
      return toScreen(cam, world + offset);
    }
    case Target::Kind::World:
      return toScreen(mainCamera(rt, "see the world point"), glm::vec3(target.point, 0) + offset);
    case Target::Kind::Node: {
      eng::Node* node = findTargetNode(rt, target.node);
      if (!node) throw TargetNotFound("no node \"" + target.node + "\"");
      Aim aim = aimAt(*node);
      eng::Camera& cam = aim.camera ? *aim.camera : mainCamera(rt, "see the node \"" + target.node + "\"");
      return toScreen(cam, aim.world + offset);
    }
  }
  return target.point;
}

std::optional<glm::vec3> aimAtNode(eng::Runtime& rt, const eng::Node& node) {
  Aim aim = aimAt(node);
  eng::Camera* cam = aim.camera ? aim.camera : eng::Camera::main(rt);
  if (!cam) return std::nullopt;
  return cam->worldToScreenPoint(aim.world);
}

}  // namespace app
