/*
 * Resolves a screen point to one PointerHit by trying three sources in a fixed order: the
 * canvases, then 3D colliders, then 2D colliders, the last two through the main camera. The first
 * source that finds something wins, so a 2D collider is not reached once a 3D one is hit, whatever
 * their depths. Without a main camera UI can still be hit, and otherwise the result has kind None.
 */
#include "engine/ui/PointerRaycast.h"

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycast.h"

namespace eng {

bool isInCanvas(const Node& node) {
  for (const Node* n = &node; n; n = n->parent())
    if (n->getComponent<Canvas>()) return true;
  return false;
}

PointerHit raycastPointer(Runtime& runtime, std::span<Canvas* const> canvases, glm::vec2 screen,
                          uint32_t ignoreLayers) {
  PointerHit hit;
  auto ui = raycastCanvases(canvases, screen, ignoreLayers);
  if (!ui.empty()) {
    const UiHit& front = ui.front();
    hit = {PointerHit::Kind::Ui, front.node, front.target, front.camera, front.worldPosition};
    return hit;
  }

  Camera* camera = Camera::main(runtime);
  if (!camera) return hit;
  uint32_t layers = camera->cullingMask & ~ignoreLayers;
  Ray ray = camera->screenPointToRay(screen);
  runtime.physics().raycast(
      ray, camera->farClipPlane - camera->nearClipPlane, layers, [&](const RaycastHit& h) {
        // Returning true lets the cast go on past a collider that belongs to a canvas; false ends
        // it at the hit just kept.
        if (isInCanvas(h.collider->node())) return true;
        hit = {PointerHit::Kind::Collider3D, &h.collider->node(), h.collider, camera, h.point};
        return false;
      });
  if (hit) return hit;

  glm::vec2 world(camera->screenToWorldPoint(glm::vec3(screen, 0)));
  for (Collider2D* shape : runtime.physics().overlapPointAll2D(world, layers)) {
    if (isInCanvas(shape->node())) continue;
    hit = {PointerHit::Kind::Collider2D, &shape->node(), shape, camera,
           glm::vec3(world, shape->node().position().z)};
    break;
  }
  return hit;
}

}  // namespace eng
