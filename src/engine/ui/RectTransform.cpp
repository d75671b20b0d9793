/*
 * Computes a UI rectangle from its anchors and keeps the node's local x, y and anchoredPosition in
 * step. Sizes and rects are worked out from the fields on each call, climbing through the parent
 * rectangles, so they are never stale; only the position is stored in the node. applyLayout
 * decides which side wins by comparing the node's position with written_, the one the last pass
 * left, and the setters raise fieldsChanged_ so that the fields win. The screen point methods
 * intersect a camera ray with the node's local plane.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace eng {

ENG_REGISTER_COMPONENT(RectTransform)

void RectTransform::describe(FieldTable<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

namespace {

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void layoutSubtree(Node& node) {
  // An inactive node ends the walk for everything below it, while an active node without a
  // RectTransform is merely passed through.
  if (!node.activeInHierarchy() || node.isDestroyed()) return;
  if (auto* rt = node.getComponent<RectTransform>()) rt->applyLayout();
  for (size_t i = 0; i < node.childCount(); ++i) layoutSubtree(*node.child(i));
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
  Node* parent = node().parent();
  return parent ? parent->getComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::size() const {
  RectTransform* parent = parentRect();
  // A parent 200 wide with anchors at 0 and 1 and a sizeDelta of -20 gives 180. Without a parent
  // rectangle the span is zero and the size is sizeDelta itself.
  return rectlayout::size(parent ? parent->size() : glm::vec2(0), anchorMin, anchorMax, sizeDelta);
}

Rect RectTransform::rect() const { return rectlayout::aroundPivot(size(), pivot); }

Canvas* RectTransform::canvas() const {
  Canvas* outermost = nullptr;
  for (const Node* n = &node(); n; n = n->parent())
    if (auto* c = n->getComponent<Canvas>()) outermost = c;
  return outermost;
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
  Rect r = rect();
  const Node& n = node();
  return {n.transformPoint({r.x, r.y, 0}), n.transformPoint({r.x, r.y + r.height, 0}),
          n.transformPoint({r.x + r.width, r.y + r.height, 0}), n.transformPoint({r.x + r.width, r.y, 0})};
}

glm::vec3 RectTransform::worldCenter() const {
  Rect r = rect();
  return node().transformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

void RectTransform::applyLayout() {
  Node& n = node();
  glm::vec3 local = n.localPosition();
  glm::vec2 now(local);
  RectTransform* parent = parentRect();
  if (!parent) {
    // Nothing to lay out against: the node's position is free, and anchoredPosition mirrors it.
    if (fieldsChanged_ && now != anchoredPosition)
      n.setLocalPosition({anchoredPosition, local.z});
    else
      anchoredPosition = now;
    // Read back from the node, so that the next comparison uses the value the node really holds.
    written_ = glm::vec2(n.localPosition());
    hasWritten_ = true;
    fieldsChanged_ = false;
    return;
  }
  glm::vec2 reference = rectlayout::anchorReference(parent->rect(), anchorMin, anchorMax, pivot);
  // With a reference of 50 and an anchoredPosition of 10 the pass writes 60; if the node is then
  // found at 75, anchoredPosition becomes 25. On the first pass written_ means nothing yet, hence
  // hasWritten_. A field written without a setter does not raise fieldsChanged_, so it loses to a
  // direct move made before the same pass.
  if (hasWritten_ && !fieldsChanged_ && now != written_) {
    anchoredPosition = now - reference;  // the node was moved directly: keep it where it was put
    written_ = now;
  } else {
    glm::vec2 target = reference + anchoredPosition;
    if (target != now) n.setLocalPosition({target, local.z});
    written_ = target;
  }
  hasWritten_ = true;
  fieldsChanged_ = false;
}

void RectTransform::applyLayoutInChildren() {
  applyLayout();
  Node& n = node();
  for (size_t i = 0; i < n.childCount(); ++i) layoutSubtree(*n.child(i));
}

void RectTransform::applyAfterChange() {
  // Must precede the layout. A direct move that no pass has taken over yet is dropped here, even
  // when the setter changed only the size; call applyLayout() first to keep such a move.
  fieldsChanged_ = true;
  applyLayoutInChildren();
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
  anchoredPosition = position;
  applyAfterChange();
}

void RectTransform::setSizeDelta(glm::vec2 delta) {
  sizeDelta = delta;
  applyAfterChange();
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin = min;
  anchorMax = max;
  applyAfterChange();
}

void RectTransform::setPivot(glm::vec2 p) {
  pivot = p;
  applyAfterChange();
}

void RectTransform::setSize(glm::vec2 s) {
  RectTransform* parent = parentRect();
  // With a parent 200 wide and anchors at 0 and 0.5 the span is 100, so a wanted width of 150
  // needs a sizeDelta of 50.
  glm::vec2 span = (parent ? parent->size() : glm::vec2(0)) * (anchorMax - anchorMin);
  setSizeDelta(s - span);
}

std::optional<glm::vec2> RectTransform::screenPointToLocal(glm::vec2 screen, const Camera& camera) const {
  Ray ray = camera.screenPointToRay(screen);
  glm::mat4 toLocal = node().worldToLocal();
  glm::vec3 origin(toLocal * glm::vec4(ray.origin, 1));
  glm::vec3 direction(toLocal * glm::vec4(ray.direction, 0));
  // A zero scale has no inverse and shows up as non-finite values; a direction with almost no
  // local z runs along the plane and would make the division below blow up.
  if (!finite(origin) || !finite(direction) || std::abs(direction.z) < 1e-6f) return std::nullopt;
  // An orthographic view: the plane lies under the pixel whichever side of the near plane it is.
  glm::vec3 p = origin + direction * (-origin.z / direction.z);
  if (!finite(p)) return std::nullopt;
  return glm::vec2(p);
}

bool RectTransform::containsScreenPoint(glm::vec2 screen, const Camera& camera) const {
  auto p = screenPointToLocal(screen, camera);
  return p && rectlayout::contains(rect(), *p);
}

std::optional<glm::vec2> RectTransform::screenCenter() const {
  Canvas* c = canvas();
  Camera* cam = c ? c->worldCamera() : nullptr;
  if (!cam) return std::nullopt;
  return glm::vec2(cam->worldToScreenPoint(worldCenter()));
}

void RectTransform::onEnable() { applyLayout(); }

}  // namespace eng
