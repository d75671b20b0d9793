#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/MonoSingleton.h"

namespace eng {
struct Template;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Keeps the nodes it makes from templates, grouped by a key, and hands out an idle one (deactivated)
// again before making a new one. Idle nodes nobody takes are destroyed by a sweep every 30 s. Nodes
// destroyed behind the pool's back are tolerated: their entries are dropped when met.
class NodePool : public MonoSingleton<NodePool> {
  ENG_COMPONENT(NodePool, MonoSingleton<NodePool>)

 public:
  static constexpr float kSweepSeconds = 30;

  // Per key, the nodes made under it in the order they were made: in use (active), idle (inactive), or
  // dead (destroyed by someone else).
  std::map<std::string, std::vector<eng::Ref<eng::Node>>> cache;

  // An idle node of the key moved to the world position and rotation, put under `parent` (nullptr: a
  // root of its scene) keeping its world position, and activated (its components' onEnable runs again);
  // without one, a new node from the template at that place under that parent.
  eng::Node& CreateObject(const std::string& key, const eng::Template& tpl, glm::vec3 position,
                          glm::quat rotation, eng::Node* parent);
  eng::Node& CreateObject(const std::string& key, const eng::Template& tpl, glm::vec3 position,
                          glm::quat rotation);
  eng::Node& CreateObject(const std::string& key, const eng::Template& tpl, glm::vec3 position);
  // Keyed by the template's name.
  eng::Node& CreateObject(const eng::Template& tpl, glm::vec3 position);
  eng::Node& CreateObject(const eng::Template& tpl, glm::vec3 position, eng::Node* parent);

  // The first idle node of the key, dropping dead entries on the way; nullptr for none or an unknown key.
  eng::Node* FindUsable(const std::string& key);
  // Appends the node to the key's list.
  void Add(const std::string& key, eng::Node& node);
  // Deactivates the node, now or after `delay` seconds of game time; it becomes idle.
  void MyDestory(eng::Node& node);
  void MyDestory(eng::Node& node, float delay);
  // Deactivates every node of the key.
  void MyDestory_Key(const std::string& key);

  // The name a template is known by: the file name of its resource ("Smoke_Food" for
  // "Effect/Smoke_Food"), else its root node's name.
  static std::string TemplateName(const eng::Template& tpl);

  static void describe(eng::FieldTable<NodePool>& t);

 protected:
  // The pool lives for the whole game; its sweep starts here.
  void onStart() override;

 private:
  eng::Routine SweepForever();
  void SweepIdle();
};

}  // namespace game
