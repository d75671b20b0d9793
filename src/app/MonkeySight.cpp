/*
 * Collects the screen points a finger could aim at right now. lookAround sends a Looker down from
 * each root of the persistent scene and of the loaded scenes; it sorts a node into at most one of
 * four lists and keeps the node's aim point if that falls on the screen. The lists are built
 * afresh on every call, so the points go stale once things move.
 */
#include "app/MonkeySight.h"

#include <optional>

#include "app/TargetResolver.h"
#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "input/ModelButton.h"
#include "input/MyCollButton.h"
#include "input/SpriteButton.h"
#include "input/TouchItem.h"
#include "scenes/Back_Btn.h"
#include "scenes/FloorButton.h"
#include "vessels/Vessel.h"

namespace app {

namespace {

template <class T>
bool hasLive(const eng::Node& node) {
  for (T* c : node.getComponents<T>())
    if (c->isActiveAndEnabled()) return true;
  return false;
}

bool isItem(const eng::Node& node) {
  if (!hasLive<game::TouchItem>(node)) return false;
  for (auto* box : node.getComponents<eng::BoxCollider>())
    if (box->enabled()) return true;
  return false;
}

bool isWay(const eng::Node& node) {
  return hasLive<game::FloorButton>(node) || hasLive<game::Back_Btn>(node);
}

bool isButton(const eng::Node& node) {
  return hasLive<eng::Button>(node) || hasLive<game::ModelButton>(node) ||
         hasLive<game::SpriteButton>(node) || hasLive<game::MyCollButton>(node);
}

class Looker {
 public:
  explicit Looker(eng::Runtime& rt) : rt_(rt), screen_(rt.device().screenSize()) {}

  void visit(const eng::Node& node) {
    if (!node.activeInHierarchy() || node.isDestroyed()) return;
    // The first match wins, so a node lands in one list at most: an item that also carries a
    // Button stays an item.
    if (isItem(node))
      add(sight.items, node);
    else if (isWay(node))
      add(sight.ways, node);
    else if (isButton(node))
      add(sight.buttons, node);
    else if (hasLive<game::Vessel>(node))
      add(sight.spots, node);
    for (auto& child : node.children()) visit(*child);
  }

  MonkeySight sight;

 private:
  void add(std::vector<glm::vec2>& into, const eng::Node& node) {
    std::optional<glm::vec3> p = aimAtNode(rt_, node);
    // The far edges are exclusive: on a screen 1920 wide, x 1919.5 is kept and 1920 is dropped.
    if (!p || p->z < 0 || p->x < 0 || p->y < 0 || p->x >= screen_.x || p->y >= screen_.y) return;
    into.emplace_back(*p);
  }

  eng::Runtime& rt_;
  glm::vec2 screen_;
};

}  // namespace

MonkeySight lookAround(eng::Runtime& rt) {
  Looker looker(rt);
  for (auto& root : rt.persistentScene().roots()) looker.visit(*root);
  for (eng::Scene* scene : rt.scenes())
    for (auto& root : scene->roots()) looker.visit(*root);
  // A member is not moved out by a plain return, so without the move the four lists would be
  // copied.
  return std::move(looker.sight);
}

}  // namespace app
