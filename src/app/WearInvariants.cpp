/*
 * Checks headwear in two passes and returns the first break found. The first pass holds each
 * piece's pictures and boxes against IsWorn and gathers the heads that pieces sit on; the second
 * compares each gathered head's list of worn kinds with the goods it holds. A head that no listed
 * piece names as its parent vessel is not looked at.
 */
#include "app/WearInvariants.h"

#include <algorithm>
#include <string>

#include "characters/CharaTouVessel.h"
#include "dressup/TouShi.h"
#include "engine/io/StateDump.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace app {

namespace {

InvariantBreak wearBreak(const eng::Node& node, std::string detail) {
  return {"wearable-look", eng::dumpPath(node), std::move(detail)};
}

// Sorts its own copy, so the caller's list keeps its order. The text starts with one character, so
// the size test puts a comma before each kind but the first.
std::string kindsText(std::vector<game::TouShiType> kinds) {
  std::sort(kinds.begin(), kinds.end());
  std::string out = "[";
  for (game::TouShiType k : kinds) out += (out.size() > 1 ? ", " : "") + std::string(eng::enumName(k));
  return out + "]";
}

std::optional<InvariantBreak> PieceLook(game::TouShi& piece) {
  const bool worn = piece.IsWorn();
  eng::SpriteRenderer* wornPicture = piece.head_SR.get();
  eng::SpriteRenderer* loosePicture = piece.hold_SR.get();
  if (wornPicture && wornPicture->enabled() != worn)
    return wearBreak(piece.node(),
                     worn ? "worn, but its worn picture is hidden" : "not worn, but its worn picture shows");
  // The loose picture must be the opposite of worn, so equality is the break. When both fields
  // name the same renderer it cannot be on and off at once, and the test above has already settled
  // it.
  if (wornPicture && loosePicture && loosePicture != wornPicture && loosePicture->enabled() == worn)
    return wearBreak(piece.node(), worn ? "worn, but its loose picture shows"
                                        : "not worn, but its loose picture is hidden");
  // Two enabled boxes are the break; a missing box, or both being off, passes.
  if (eng::BoxCollider* second = piece.tou_Coll.get())
    if (eng::BoxCollider* first = piece.thisColl(); first && first->enabled() && second->enabled())
      return wearBreak(piece.node(), "both its loose and its worn box pick it");
  return std::nullopt;
}

std::optional<InvariantBreak> HeadKinds(game::CharaTouVessel& head) {
  std::vector<game::TouShiType> expected;
  for (const eng::Ref<game::Goods>& ref : head.hatGoodss) {
    game::Goods* g = ref.get();
    if (!g) continue;
    if (g->parentVessel.get() != &head)
      return wearBreak(head.node(), "lists " + eng::dumpPath(g->node()) + ", which is not on it");
    // A piece adds all its kinds, any other item one hat: a piece of two kinds and a plain item
    // make three entries.
    if (auto* piece = g->node().getComponent<game::TouShi>())
      expected.insert(expected.end(), piece->touShiTypes.begin(), piece->touShiTypes.end());
    else
      expected.push_back(game::TouShiType::hat);
  }
  // Sorted copies make the order of dressing irrelevant while duplicates still count: two hats
  // held against one listed is a break.
  std::vector<game::TouShiType> worn = head.wearTouShiType;
  std::sort(worn.begin(), worn.end());
  std::sort(expected.begin(), expected.end());
  if (worn != expected)
    return wearBreak(head.node(),
                     "wears the kinds " + kindsText(worn) + " but holds pieces of " + kindsText(expected));
  return std::nullopt;
}

}  // namespace

std::optional<InvariantBreak> WearableLooks(const std::vector<game::Goods*>& goods) {
  std::vector<game::CharaTouVessel*> heads;
  for (game::Goods* g : goods) {
    auto* piece = dynamic_cast<game::TouShi*>(g);
    if (!piece) continue;
    if (auto found = PieceLook(*piece)) return found;
    // Several pieces can share a head; the search keeps it in the list once.
    if (auto* head = dynamic_cast<game::CharaTouVessel*>(piece->parentVessel.get());
        head && std::find(heads.begin(), heads.end(), head) == heads.end())
      heads.push_back(head);
  }
  for (game::CharaTouVessel* head : heads)
    if (auto found = HeadKinds(*head)) return found;
  return std::nullopt;
}

}  // namespace app
