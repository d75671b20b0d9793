/*
 * Fits a root canvas to its camera's view and registers canvases with the event system while they
 * are enabled. Refreshing first places the canvas, which sets its size, and then lays out the
 * children against that size. A canvas below another one skips the placement and only passes on
 * its sorting order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(Canvas)

namespace {

// Placement is redone every frame; a write dirties the world transforms of the whole UI below, so
// values that only differ by rounding are left alone.
template <class V>
bool differs(const V& a, const V& b) {
  // The tolerance is relative above 1 and absolute below: 0.001 around 1000, but 0.000001 around
  // 0.5.
  for (int i = 0; i < V::length(); ++i)
    if (std::abs(a[i] - b[i]) > 1e-6f * std::max(1.0f, std::abs(b[i]))) return true;
  return false;
}

}  // namespace

void Canvas::describe(FieldTable<Canvas>& t) {
  t.field("camera", &Canvas::camera)
      .field("planeDistance", &Canvas::planeDistance)
      .field("sortingOrder", &Canvas::sortingOrder);
}

Camera* Canvas::worldCamera() const {
  if (Camera* c = camera.live()) return c;
  return Camera::main(runtime());
}

float Canvas::scaleFactor() const {
  auto* scaler = getComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  Camera* cam = worldCamera();
  Rect px = cam ? cam->pixelRect() : Rect{};
  return scaler->scaleFactorFor({px.width, px.height});
}

bool Canvas::isRootCanvas() const {
  for (const Node* n = node().parent(); n; n = n->parent())
    if (n->getComponent<Canvas>()) return false;
  return true;
}

RectTransform& Canvas::rectTransform() const {
  auto* r = getComponent<RectTransform>();
  return r ? *r : node().addComponent<RectTransform>();
}

void Canvas::onCreate() {
  rectTransform();
  if (!getComponent<SortingGroup>()) node().addComponent<SortingGroup>();
}

void Canvas::onEnable() {
  EventSystem::ensure(runtime()).addCanvas(*this);
  refresh();
}

void Canvas::onDisable() {
  if (EventSystem* events = EventSystem::current(runtime())) events->removeCanvas(*this);
}

void Canvas::refresh() {
  place();
  rectTransform().applyLayoutInChildren();
}

void Canvas::place() {
  // Comes before the root check so that nested canvases get their order too.
  if (auto* group = getComponent<SortingGroup>()) group->sortingOrder = sortingOrder;
  if (!isRootCanvas()) return;
  Camera* cam = worldCamera();
  if (!cam) return;
  Rect px = cam->pixelRect();
  // An empty view has no usable size, and its height is a divisor below.
  if (px.width <= 0 || px.height <= 0) return;

  float factor = scaleFactor();
  RectTransform& r = rectTransform();
  r.anchorMin = r.anchorMax = r.pivot = glm::vec2(0.5f);
  r.sizeDelta = glm::vec2(px.width, px.height) / factor;

  Node& n = node();
  const Node& eye = cam->node();
  glm::quat turn = eye.rotation();
  glm::vec3 position = eye.position() + turn * glm::vec3(0, 0, planeDistance);
  if (differs(n.rotation(), turn)) n.setRotation(turn);
  if (differs(n.position(), position)) n.setPosition(position);
  // World height of one canvas unit. With 1080 pixels, factor 2 and orthographicSize 5, the canvas
  // is 540 units high and each unit is 10 / 1080 * 2, about 0.0185, so it spans 10 world units,
  // the full view height.
  float worldPerUnit = 2 * cam->orthographicSize / px.height * factor;
  glm::vec3 parentScale = n.parent() ? n.parent()->lossyScale() : glm::vec3(1);
  // Divides out the parent's scale, so under a parent scaled by 2 the local scale is halved.
  glm::vec3 scale = glm::vec3(worldPerUnit) / parentScale;
  if (differs(n.localScale(), scale)) n.setLocalScale(scale);
}

}  // namespace eng
