/*
 * Collects the UI elements under a screen point by walking each canvas's node tree from front to
 * back and testing the components of each node against the view ray. Canvases are taken in the
 * order given and share one list, so the first hit is the front one only if the caller passes the
 * front canvas first. A canvas without an enabled camera is skipped.
 */
#include "engine/ui/UiRaycast.h"

#include <cmath>
#include <optional>

#include "engine/core/Types.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace eng {

namespace {

struct CanvasCast {
  Canvas& canvas;
  Camera& camera;
  glm::vec2 screen;
  Ray ray;
  uint32_t ignoreLayers;
  std::vector<UiHit>& hits;
};

// Where the view ray through the point crosses the plane z = const (a 2D collider's plane).
std::optional<glm::vec3> onPlaneZ(const Ray& ray, float z) {
  if (std::abs(ray.direction.z) < 1e-6f) return std::nullopt;
  return ray.at((z - ray.origin.z) / ray.direction.z);
}

std::optional<UiHit> hitNode(const CanvasCast& cast, Node& node) {
  // A node gives at most one hit, from its first component that is struck; a graphic that is no
  // raycast target does not stop a collider after it from being tried.
  for (auto& c : node.components()) {
    if (!c->isActiveAndEnabled()) continue;
    std::optional<glm::vec3> at;
    Graphic* graphic = dynamic_cast<Graphic*>(c.get());
    if (graphic) {
      glm::vec3 world;
      if (graphic->raycastTarget && graphic->hitTest(cast.screen, cast.camera, &world)) at = world;
    } else if (auto* box = dynamic_cast<BoxCollider*>(c.get())) {
      if (auto t = box->intersectRay(cast.ray)) at = cast.ray.at(*t);
    } else if (auto* shape = dynamic_cast<Collider2D*>(c.get())) {
      auto p = onPlaneZ(cast.ray, node.position().z);
      if (p && shape->overlapPoint(glm::vec2(*p))) at = p;
    }
    // Only colliders are checked against the masks here; for a graphic the answer of hitTest
    // stands.
    if (at && (graphic || Mask::visibleThroughMasks(node, *at)))
      return UiHit{&node, c.get(), graphic, &cast.canvas, &cast.camera, *at};
  }
  return std::nullopt;
}

// The reverse of the drawing order: children last to first, each before its parent.
void walk(const CanvasCast& cast, Node& node) {
  if (!node.activeInHierarchy() || node.isDestroyed()) return;
  // Children are visited before the layer test, so a parent on an ignored or undrawn layer drops
  // out itself but does not hide them. An inactive parent does. The i-- > 0 form counts down to 0
  // without wrapping the unsigned index.
  for (size_t i = node.childCount(); i-- > 0;) walk(cast, *node.child(i));
  int layer = node.layer();
  if ((cast.ignoreLayers & layerBit(layer)) != 0 || !cast.camera.drawsLayer(layer)) return;
  if (auto hit = hitNode(cast, node)) cast.hits.push_back(*hit);
}

}  // namespace

std::vector<UiHit> raycastCanvases(std::span<Canvas* const> canvases, glm::vec2 screen,
                                   uint32_t ignoreLayers) {
  std::vector<UiHit> hits;
  for (Canvas* canvas : canvases) {
    Camera* camera = canvas->worldCamera();
    if (!camera || !camera->isActiveAndEnabled()) continue;
    CanvasCast cast{*canvas, *camera, screen, camera->screenPointToRay(screen), ignoreLayers, hits};
    walk(cast, canvas->node());
  }
  return hits;
}

}  // namespace eng
