/*
 * Counts, for each piece of furniture under the shown floor and then under the tray, how many of
 * the site lists, the drag and the tray claim it, and returns the first piece whose claims do not
 * come to exactly one.
 */
#include "app/FurnitureInvariant.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "furniture/FloatFurniture.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "scenes/MyGlobal.h"

namespace app {

std::optional<InvariantBreak> FurniturePlaces(eng::Runtime& rt) {
  game::MyGlobal* global = game::MyGlobal::Existing(rt);
  game::FurnitureGlobal* mode = game::FurnitureGlobal::Existing(rt);
  if (!global || !mode || global->isDestroyed() || mode->isDestroyed()) return std::nullopt;
  eng::Node* floor = global->ActiveScene_Tf();
  game::FurnitureSceneGlobal* registry = floor ? floor->getComponent<game::FurnitureSceneGlobal>() : nullptr;
  if (!registry || !registry->hasStarted()) return std::nullopt;
  game::FloatFurniture* tray = game::FloatFurniture::Existing(rt);
  if (tray && tray->isDestroyed()) tray = nullptr;

  std::optional<InvariantBreak> found;
  auto check = [&](game::Furniture& f) {
    if (found || f.isDestroyed() || !f.hasStarted() || f.isDeleting) return;
    int sites = 0;
    // Counts entries, not sites, so a piece listed twice in the same site's list also gives 2.
    for (const auto& [site, list] : registry->_furnitures_InScene)
      for (const auto& ref : list)
        if (ref.get() == &f) ++sites;
    const bool held = registry->IsDraged(f);
    const bool floating = tray && tray->Holds(f);
    // However many lists hold the piece, they add only 1 here, so sites is tested on its own: with
    // two entries and no finger, places is 1 but sites is 2, a break.
    const int places = (sites > 0) + held + floating;
    if (sites <= 1 && places == 1) return;
    found = InvariantBreak{"furniture-in-one-place", f.node().path(),
                           "in " + std::to_string(sites) + " site lists" + (held ? ", under a finger" : "") +
                               (floating ? ", on the tray" : "")};
  };
  for (game::Furniture* f : floor->getComponentsInChildren<game::Furniture>()) check(*f);
  // A piece met in both walks is merely checked twice, with the same result.
  if (tray)
    for (game::Furniture* f : tray->node().getComponentsInChildren<game::Furniture>()) check(*f);
  return found;
}

}  // namespace app
