/*
 * Walks a built node tree and reports wearables that lack a picture or an attachment point. Each
 * rule is triggered by a component on the node, and one node can break several. Problems are
 * gathered rather than thrown, so a single run shows all of them.
 */
#include "WearableRules.h"

#include <algorithm>

#include "dressup/CharaWing.h"
#include "dressup/HuaZhuang.h"
#include "dressup/TouShi.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"

namespace contentcheck {

namespace {

// Depth first, a node's own problems before its children's. `path` grows by one name per level,
// giving lines such as "Root/Hat: ...".
void walk(eng::Node& n, const std::string& path, eng::Resources& resources, std::vector<std::string>& out) {
  auto say = [&](const std::string& what) { out.push_back(path + ": " + what); };
  auto pictureThere = [&](eng::Node& holder, const char* role) {
    // Tells two cases apart: no renderer or an empty sprite name means no picture was set, while a
    // name that the resource lookup cannot find is reported with that name.
    auto* sr = holder.getComponent<eng::SpriteRenderer>();
    if (!sr || sr->sprite.empty()) {
      say(std::string(role) + " has no picture");
      return;
    }
    if (!resources.find(sr->sprite, eng::SpriteCache::kExtensions))
      say(std::string(role) + " \"" + sr->sprite + "\" is not there");
  };
  if (auto* piece = n.getComponent<game::TouShi>()) {
    pictureThere(n, "the loose picture");
    if (eng::Node* worn = n.find("Head"))
      pictureThere(*worn, "the worn picture");
    else
      say("headwear without its worn picture \"Head\"");
    // Only the hat type needs this point; other headwear passes without it.
    if (piece->Is(game::TouShiType::hat) && !n.find("Point"))
      say("a hat without the \"Point\" that meets the head");
  }
  if (n.getComponent<game::HuaZhuang>() && !n.find("huaZhuangPoint"))
    say("a make-up tool without its tip \"huaZhuangPoint\"");
  if (n.getComponent<game::CharaWing>() && !n.find("Point"))
    say("wings without the \"Point\" that meets the back");
  for (const auto& child : n.children()) walk(*child, path + "/" + child->name(), resources, out);
}

}  // namespace

std::vector<std::string> wearableProblems(eng::Node& root, eng::Resources& resources) {
  std::vector<std::string> out;
  walk(root, root.name(), resources, out);
  return out;
}

}  // namespace contentcheck
