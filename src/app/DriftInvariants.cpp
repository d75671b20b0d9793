/*
 * Two checks on moving parts of the shown floor: fish that should be swimming and background
 * layers that should stand where the camera puts them. Both start from ShownFloor and pass when it
 * gives no floor. They search the floor's whole subtree, skip destroyed or inactive components,
 * and stop at the first break.
 */
#include "app/DriftInvariants.h"

#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "input/SceneProperty.h"
#include "props/FishMove.h"
#include "props/FishMoveRange.h"
#include "props/MoveBg.h"
#include "scenes/MyGlobal.h"

namespace app {

namespace {

// Null means there is nothing to check yet, which callers treat as a pass.
eng::Node* ShownFloor(eng::Runtime& rt) {
  game::MyGlobal* global = game::MyGlobal::Existing(rt);
  if (!global || global->isDestroyed()) return nullptr;
  return global->ActiveScene_Tf();
}

}  // namespace

std::optional<InvariantBreak> FishSwimOn(eng::Runtime& rt) {
  eng::Node* floor = ShownFloor(rt);
  if (!floor) return std::nullopt;
  for (game::FishMove* fish : floor->getComponentsInChildren<game::FishMove>()) {
    if (fish->isDestroyed() || !fish->isActiveAndEnabled() || fish->IsHeld() || !fish->fishMoveRange.get())
      continue;
    // Held fish were skipped above, so from here on a fish must be swimming and its mouseDown flag
    // must be cleared.
    if (!fish->Swimming())
      return InvariantBreak{"fish-swims-on", fish->node().path(), "no finger holds it, yet it does not swim"};
    if (fish->mouseDown)
      return InvariantBreak{"fish-swims-on", fish->node().path(), "let go, yet still marked as held"};
  }
  return std::nullopt;
}

std::optional<InvariantBreak> LayersFollowCamera(eng::Runtime& rt) {
  eng::Node* floor = ShownFloor(rt);
  if (!floor) return std::nullopt;
  eng::Camera* cam =
      game::SceneProperty::Existing(rt) ? game::SceneProperty::Existing(rt)->MainCam() : nullptr;
  if (!cam) return std::nullopt;
  constexpr float kTolerance = 1e-3f;
  for (game::MoveBg* layer : floor->getComponentsInChildren<game::MoveBg>()) {
    // A layer that has not been initialised is left out of the comparison.
    if (layer->isDestroyed() || !layer->isActiveAndEnabled() || !layer->isInit) continue;
    const glm::vec3 want = layer->PositionFor(cam->node().position());
    const glm::vec3 at = layer->node().position();
    // Only x and y are compared. With the tolerance of 0.001, a layer wanted at x 2.0 passes at
    // 2.0005 and is reported at 2.002.
    if (std::abs(at.x - want.x) > kTolerance || std::abs(at.y - want.y) > kTolerance)
      return InvariantBreak{
          "layer-follows-camera", layer->node().path(),
          "at x " + std::to_string(at.x) + ", the camera puts it at " + std::to_string(want.x)};
  }
  return std::nullopt;
}

}  // namespace app
