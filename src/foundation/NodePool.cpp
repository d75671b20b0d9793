/*
 * Reuses nodes through lists of weak references held per key, with a node's own active flag as the
 * only mark of being idle. CreateObject takes an idle node or instantiates and records a new one,
 * MyDestory makes a node idle by deactivating it, and a routine started in onStart periodically
 * destroys whatever is idle at that moment.
 */
#include "foundation/NodePool.h"

#include <algorithm>
#include <filesystem>

#include "engine/reflect/Register.h"
#include "engine/resource/Resources.h"
#include "foundation/DelayToInvoke.h"

namespace game {

ENG_REGISTER_COMPONENT(NodePool)

void NodePool::describe(eng::FieldTable<NodePool>& t) { t.field("cache", &NodePool::cache); }

std::string NodePool::TemplateName(const eng::Template& tpl) {
  if (!tpl.path.empty()) return std::filesystem::path(tpl.path).filename().string();
  if (tpl.root.is_object() && tpl.root.contains("name") && tpl.root["name"].is_string())
    return tpl.root["name"].get<std::string>();
  return {};
}

eng::Node& NodePool::CreateObject(const std::string& key, const eng::Template& tpl, glm::vec3 position,
                                  glm::quat rotation, eng::Node* parent) {
  // The key alone decides reuse, and tpl is read only when nothing is idle, so a key should stand
  // for one template.
  if (eng::Node* idle = FindUsable(key)) {
    idle->setPosition(position);
    idle->setRotation(rotation);
    idle->setParent(parent, /*keepWorld=*/true);
    // Activation comes last, so that onEnable runs with the node already in its final place and
    // under its new parent.
    idle->setActive(true);
    return *idle;
  }
  eng::Node& made = runtime().resources().instantiate(tpl, parent, position, rotation);
  Add(key, made);
  return made;
}

eng::Node& NodePool::CreateObject(const std::string& key, const eng::Template& tpl, glm::vec3 position,
                                  glm::quat rotation) {
  return CreateObject(key, tpl, position, rotation, nullptr);
}

eng::Node& NodePool::CreateObject(const std::string& key, const eng::Template& tpl, glm::vec3 position) {
  // glm's quaternion constructor takes w first, so this is the identity rotation.
  return CreateObject(key, tpl, position, glm::quat(1, 0, 0, 0), nullptr);
}

eng::Node& NodePool::CreateObject(const eng::Template& tpl, glm::vec3 position) {
  return CreateObject(TemplateName(tpl), tpl, position, glm::quat(1, 0, 0, 0), nullptr);
}

eng::Node& NodePool::CreateObject(const eng::Template& tpl, glm::vec3 position, eng::Node* parent) {
  return CreateObject(TemplateName(tpl), tpl, position, glm::quat(1, 0, 0, 0), parent);
}

eng::Node* NodePool::FindUsable(const std::string& key) {
  auto it = cache.find(key);
  if (it == cache.end()) return nullptr;
  auto& list = it->second;
  for (auto entry = list.begin(); entry != list.end();) {
    eng::Node* node = entry->live();
    if (!node) {
      entry = list.erase(entry);
      continue;
    }
    // Tests the node's own flag: one hidden merely by an inactive parent still counts as in use.
    if (!node->activeSelf()) return node;
    ++entry;
  }
  return nullptr;
}

void NodePool::Add(const std::string& key, eng::Node& node) { cache[key].emplace_back(&node); }

void NodePool::MyDestory(eng::Node& node) { node.setActive(false); }

void NodePool::MyDestory(eng::Node& node, float delay) {
  eng::Ref<eng::Node> target(&node);
  // The routine runs on the pool, so `this` outlives it.
  startRoutine(DelayToInvoke::DelayToInvokeDo(
      [this, target] {
        if (eng::Node* n = target.live()) MyDestory(*n);
      },
      delay));
}

void NodePool::MyDestory_Key(const std::string& key) {
  auto it = cache.find(key);
  if (it == cache.end()) return;
  for (auto& entry : it->second)
    if (eng::Node* node = entry.live()) MyDestory(*node);
}

void NodePool::onStart() {
  runtime().markPersistent(node());
  startRoutine(SweepForever());
}

eng::Routine NodePool::SweepForever() {
  for (;;) {
    // No idle time is recorded, so a node that became idle at second 29 is destroyed by the sweep
    // at second 30.
    co_await eng::WaitSeconds{kSweepSeconds};
    SweepIdle();
  }
}

// Idle nodes leave their list and are destroyed; dead entries stay for FindUsable to drop.
void NodePool::SweepIdle() {
  std::vector<eng::Ref<eng::Node>> idle;
  for (auto& [key, list] : cache)
    std::erase_if(list, [&](const eng::Ref<eng::Node>& entry) {
      eng::Node* node = entry.live();
      if (!node || node->activeSelf()) return false;
      idle.push_back(entry);
      return true;
    });
  // Destruction waits until the walk over the cache is finished. Each entry is checked again,
  // since a node may have gone along with one destroyed earlier in this loop.
  for (auto& entry : idle)
    if (eng::Node* node = entry.live()) runtime().destroy(*node);
}

}  // namespace game
