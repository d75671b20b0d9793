/*
 * Furniture mode being on is checked against the scene shown and the catalog's open state, and the
 * first of the two that does not fit is returned as the break.
 */
#include "app/CatalogInvariant.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "foundation/SceneNameType.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/catalog/Banshi_Furniture.h"
#include "scenes/MyGlobal.h"

namespace app {

std::optional<InvariantBreak> FurnishingOnAFloor(eng::Runtime& rt) {
  game::FurnitureGlobal* mode = game::FurnitureGlobal::Existing(rt);
  game::Banshi_Furniture* catalog = game::Banshi_Furniture::Existing(rt);
  game::MyGlobal* global = game::MyGlobal::Existing(rt);
  // Scenes without the catalog (test rooms that switch furniture mode themselves) are not watched.
  if (!mode || !catalog || !global || mode->isDestroyed() || catalog->isDestroyed() || global->isDestroyed())
    return std::nullopt;
  if (!mode->isEditingFurniture) return std::nullopt;
  const game::SceneNameType shown = global->ActiveScene_Enum;
  // The range test relies on the floors lying together between Floor1 and Floor6 in the enum. It
  // comes before the catalog test, so off the floors the break names the scene even if the catalog
  // is closed as well.
  if (shown < game::SceneNameType::Floor1 || shown > game::SceneNameType::Floor6)
    return InvariantBreak{"furnishing-on-a-floor", catalog->node().path(),
                          "furniture mode is on outside the floors"};
  if (!catalog->IsOpen())
    return InvariantBreak{"furnishing-on-a-floor", catalog->node().path(),
                          "furniture mode is on with the catalog closed"};
  return std::nullopt;
}

}  // namespace app
