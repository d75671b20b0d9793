/*
 * Compares the outfits hanging on the shown floor's furniture with those in the saved preferences
 * text. Pieces that show at least one outfit are gathered from the floor's site lists, then each
 * is looked up in the parsed record by type and place. The first piece without an entry, or with
 * other outfits in it, is returned as the break. Nothing is changed on the floor or in the
 * preferences.
 */
#include "app/CatalogPartsInvariant.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Node.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurniturePieceParts.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "scenes/MyDataInfo.h"
#include "scenes/MyGlobal.h"

namespace app {

namespace {

std::string Listed(const std::vector<std::string>& outfits) {
  // The opening bracket makes the length 1, so a longer text means an outfit is already in and a
  // comma is due: a and b give ["a", "b"], an empty list gives [].
  std::string out = "[";
  for (const std::string& o : outfits) out += (out.size() > 1 ? ", \"" : "\"") + o + "\"";
  return out + "]";
}

}  // namespace

std::optional<InvariantBreak> HungOutfitsKept(eng::Runtime& rt) {
  game::MyGlobal* global = game::MyGlobal::Existing(rt);
  game::FurnitureGlobal* mode = game::FurnitureGlobal::Existing(rt);
  if (!global || !mode || global->isDestroyed() || mode->isDestroyed() || mode->isEditingFurniture)
    return std::nullopt;
  eng::Node* floor = global->ActiveScene_Tf();
  game::FurnitureSceneGlobal* registry = floor ? floor->getComponent<game::FurnitureSceneGlobal>() : nullptr;
  // A floor that has not started, or that is marked to keep its saved layout, is not compared with
  // the record.
  if (!registry || !registry->hasStarted() || registry->keepSavedLayout) return std::nullopt;

  struct Shown {
    game::Furniture* piece;
    std::vector<std::string> outfits;
  };
  std::vector<Shown> shown;
  for (const auto& [site, list] : registry->_furnitures_InScene)
    for (const auto& ref : list)
      if (game::Furniture* f = ref.live(); f && !f->isDeleting) {
        std::vector<std::string> outfits = game::pieceparts::HungOutfits(f->node());
        if (!outfits.empty()) shown.push_back({f, std::move(outfits)});
      }
  // Leaving here spares parsing the whole record when no piece shows an outfit.
  if (shown.empty()) return std::nullopt;

  const std::string text = rt.prefs().getString("data");
  game::MyDataInfo saved;
  try {
    saved = game::MyDataInfo::fromJsonText(text);
  } catch (const std::exception&) {
    return std::nullopt;  // the saved record's own invariant reports a record that does not read
  }
  const auto layout = saved.furnitureDatas.find(registry->nowSceneType);
  for (const Shown& s : shown) {
    // The lookup uses the resting position rather than the node's current one.
    const glm::vec3 at = s.piece->RestingPosition();
    const game::furnitureData* entry = nullptr;
    // Type and place identify an entry, with less than 0.01 allowed on both x and y: a piece at x
    // 3.0 matches an entry at 3.004 but not one at 3.02. With no layout for this scene, entry
    // stays null and the piece is reported.
    if (layout != saved.furnitureDatas.end())
      for (const game::furnitureData& d : layout->second)
        if (d.furnitureType == s.piece->furnitureType && std::abs(d.pos_W.x - at.x) < 0.01f &&
            std::abs(d.pos_W.y - at.y) < 0.01f)
          entry = &d;
    if (!entry)
      return InvariantBreak{"hung-outfits-kept", s.piece->node().path(),
                            "shows " + Listed(s.outfits) + " but the saved layout has no entry for it"};
    // The lists are compared in order, so the same outfits in another sequence also count as a
    // break.
    if (entry->clothes != s.outfits)
      return InvariantBreak{
          "hung-outfits-kept", s.piece->node().path(),
          "shows " + Listed(s.outfits) + " but the saved layout keeps " + Listed(entry->clothes)};
  }
  return std::nullopt;
}

}  // namespace app
