/*
 * Lays four parts around one control so that they cover a rectangle and leave a hole over that
 * control. The layout runs on enabling, on each update and at once when the hole changes. Layout
 * picks the rectangle: the main camera's view in world units or, on a node with a RectTransform,
 * the node's own rectangle in its local units. Both ways widen it by the margin, clamp the padded
 * control into it and give the remaining pieces to the parts found by name.
 */
#include "guide/GuideMask.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FindHelper.h"

namespace game {

ENG_REGISTER_COMPONENT(GuideMask)

void GuideMask::describe(eng::FieldTable<GuideMask>& t) {
  t.field("hole", &GuideMask::hole).field("padding", &GuideMask::padding).field("margin", &GuideMask::margin);
}

// Lays out right away, so the parts already fit the new control before the next update.
void GuideMask::SetHole(eng::Node* control) {
  hole = control;
  Layout();
}

void GuideMask::onEnable() { Layout(); }

void GuideMask::onUpdate() { Layout(); }

void GuideMask::Layout() {
  if (auto* own = getComponent<eng::RectTransform>()) {
    LayoutInCanvas(*own);
    return;
  }
  eng::Camera* cam = eng::Camera::main(runtime());
  if (!cam) return;
  const glm::vec3 a = cam->viewportToWorldPoint({0, 0, 0});
  const glm::vec3 b = cam->viewportToWorldPoint({1, 1, 0});
  // Sorted per axis, so lo stays below hi even if the view's corners come out swapped.
  const glm::vec2 lo = glm::vec2(std::min(a.x, b.x), std::min(a.y, b.y)) - margin;
  const glm::vec2 hi = glm::vec2(std::max(a.x, b.x), std::max(a.y, b.y)) + margin;

  glm::vec2 holeLo = lo, holeHi = lo;  // an empty hole in the corner: the top part covers everything
  // A control that no longer lives counts as none, and the cover closes by itself.
  if (eng::Node* control = hole.live()) {
    glm::vec3 cLo = control->position(), cHi = control->position();
    // Without a box the hole is just the padding around the position: 0.15 on each side gives a
    // square of 0.3.
    if (auto* box = control->getComponent<eng::BoxCollider>()) {
      const eng::Bounds bounds = box->worldBounds();
      cLo = bounds.min();
      cHi = bounds.max();
    }
    // Clamping keeps the pieces inside the cover. A control wholly off to the right gets a hole of
    // no width at hi.x, and the other parts then cover everything.
    holeLo = glm::clamp(glm::vec2(cLo) - padding, lo, hi);
    holeHi = glm::clamp(glm::vec2(cHi) + padding, lo, hi);
  }
  const float z = node().position().z;
  auto place = [&](const char* name, glm::vec2 from, glm::vec2 to) {
    eng::Node* part = FindHelper::FindChild(node(), name);
    if (!part) return;
    const glm::vec2 size = glm::max(to - from, glm::vec2(0));
    // A piece without area is switched off; the floor on the scale below still keeps it from
    // becoming zero.
    part->setActive(size.x > 0 && size.y > 0);
    part->setPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, z});
    part->setLocalScale({std::max(size.x, 1e-3f), std::max(size.y, 1e-3f), 1});
  };
  // Top and Bottom take the full width, Left and Right only the hole's height, so no two parts
  // overlap. With a cover from (-10, -7) to (10, 7) and a hole from (1, 1) to (3, 2), Top spans y
  // 2 to 7, Bottom y -7 to 1, Left x -10 to 1 and Right x 3 to 10.
  place("Top", {lo.x, holeHi.y}, hi);
  place("Bottom", lo, {hi.x, holeLo.y});
  place("Left", {lo.x, holeLo.y}, {holeLo.x, holeHi.y});
  place("Right", {holeHi.x, holeLo.y}, {hi.x, holeHi.y});
}

void GuideMask::LayoutInCanvas(eng::RectTransform& own) {
  const eng::Rect r = own.rect();
  const glm::vec2 lo = glm::vec2(r.x, r.y) - margin;
  const glm::vec2 hi = glm::vec2(r.x + r.width, r.y + r.height) + margin;

  glm::vec2 holeLo = lo, holeHi = lo;  // an empty hole in the corner: the top part covers everything
  if (eng::Node* control = hole.live()) {
    glm::vec2 cLo{0}, cHi{0};
    bool first = true;
    // Grows the bounds in this node's local space. The first point seeds both ends; otherwise the
    // starting zeros would pull the origin into the hole.
    auto take = [&](glm::vec3 world) {
      const glm::vec2 p = glm::vec2(node().inverseTransformPoint(world));
      cLo = first ? p : glm::min(cLo, p);
      cHi = first ? p : glm::max(cHi, p);
      first = false;
    };
    if (auto* rect = control->getComponent<eng::RectTransform>())
      for (const glm::vec3& corner : rect->worldCorners()) take(corner);
    else
      take(control->position());
    holeLo = glm::clamp(cLo - padding, lo, hi);
    holeHi = glm::clamp(cHi + padding, lo, hi);
  }
  // Each part spans its piece of the rectangle from the rectangle's bottom-left corner.
  auto place = [&](const char* name, glm::vec2 from, glm::vec2 to) {
    eng::Node* part = FindHelper::FindChild(node(), name);
    auto* rect = part ? part->getComponent<eng::RectTransform>() : nullptr;
    if (!rect) return;
    const glm::vec2 size = glm::max(to - from, glm::vec2(0));
    part->setActive(size.x > 0 && size.y > 0);
    // With anchors and pivot in the corner, the size delta is the size itself and the position
    // counts from that corner: for r.x = -960, a piece starting at -1000 lands at -40.
    rect->setAnchors({0, 0}, {0, 0});
    rect->setPivot({0, 0});
    rect->setAnchoredPosition(from - glm::vec2(r.x, r.y));
    rect->setSizeDelta(size);
  };
  place("Top", {lo.x, holeHi.y}, hi);
  place("Bottom", lo, {hi.x, holeLo.y});
  place("Left", {lo.x, holeLo.y}, {holeLo.x, holeHi.y});
  place("Right", {holeHi.x, holeLo.y}, {hi.x, holeHi.y});
}

}  // namespace game
