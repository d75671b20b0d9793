/*
 * Checks the outlines of the furniture on the active floor and on the tray, and returns the first
 * break it finds. OutlineLooks first gathers the state to compare with: whether furniture is being
 * edited, what is dragged and what the tray holds. If the globals or the floor's started registry
 * are missing, it reports nothing. Its check lambda then tests a piece for visibility and, if the
 * outline shows, for colour.
 */
#include "app/OutlineInvariant.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "furniture/FloatFurniture.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "scenes/MyGlobal.h"

namespace app {

namespace {

// The outline's colour for a look, leaving out the red look's pulsing opacity.
glm::vec3 lookColour(game::OutLineMatType look) {
  switch (look) {
    case game::OutLineMatType::yellow:
      return {1, 235 / 255.f, 4 / 255.f};
    case game::OutLineMatType::red:
      return {250 / 255.f, 86 / 255.f, 93 / 255.f};
    default:
      return {1, 1, 1};
  }
}

}  // namespace

std::optional<InvariantBreak> OutlineLooks(eng::Runtime& rt) {
  game::MyGlobal* global = game::MyGlobal::Existing(rt);
  game::FurnitureGlobal* mode = game::FurnitureGlobal::Existing(rt);
  if (!global || !mode || global->isDestroyed() || mode->isDestroyed()) return std::nullopt;
  eng::Node* floor = global->ActiveScene_Tf();
  game::FurnitureSceneGlobal* registry = floor ? floor->getComponent<game::FurnitureSceneGlobal>() : nullptr;
  if (!registry || !registry->hasStarted()) return std::nullopt;
  game::FloatFurniture* tray = game::FloatFurniture::Existing(rt);
  if (tray && tray->isDestroyed()) tray = nullptr;

  auto check = [&](game::Furniture& f) -> std::optional<InvariantBreak> {
    if (f.isDestroyed() || !f.hasStarted() || f.isDeleting || !f.node().activeInHierarchy())
      return std::nullopt;
    eng::SpriteRenderer* border = f.border.live();
    const bool shown = border && border->node().activeInHierarchy();
    // An outline showing while editing is off is a break, and so is a hidden one while it is on. A
    // piece with no live border passes while editing, as it has nothing to show.
    if (shown != mode->isEditingFurniture && !(mode->isEditingFurniture && !border))
      return InvariantBreak{"outline-look", f.node().path(),
                            shown ? "its outline shows while the catalog is closed"
                                  : "its outline is hidden while the catalog is open"};
    if (!shown) return std::nullopt;
    game::OutLineMatType want = game::OutLineMatType::white;
    // Dragging is asked first, so a piece that is dragged while the tray still holds it is
    // expected to be yellow.
    if (registry->IsDraged(f))
      want = game::OutLineMatType::yellow;
    else if (tray && tray->Holds(f))
      want = game::OutLineMatType::red;
    const glm::vec3 c(border->color);
    // The distance runs over the three channels together: one channel off by 2/255 (0.008) passes,
    // 3/255 (0.012) does not.
    if (glm::length(c - lookColour(want)) > 0.01f)
      return InvariantBreak{"outline-look", f.node().path(),
                            "outline drawn in the wrong colour for a furniture " +
                                std::string(want == game::OutLineMatType::yellow ? "under a finger"
                                            : want == game::OutLineMatType::red  ? "on the tray"
                                                                                 : "placed")};
    return std::nullopt;
  };
  // floor is not null here, as registry was found on it.
  for (game::Furniture* f : floor->getComponentsInChildren<game::Furniture>())
    if (auto b = check(*f)) return b;
  if (tray)
    for (game::Furniture* f : tray->node().getComponentsInChildren<game::Furniture>())
      if (auto b = check(*f)) return b;
  return std::nullopt;
}

}  // namespace app
