/*
 * Limits hits and drawing to the rectangles of the enabled masks on a node and its ancestors. Both
 * walks start at the node itself and go up to the root, so nested masks leave only their common
 * area. Cutting happens in each mask's local space, which lets turned masks use the same straight
 * edge tests.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(Mask)

void Mask::describe(FieldTable<Mask>& t) { t.field("showMaskGraphic", &Mask::showMaskGraphic); }

void Mask::onCreate() {
  if (!getComponent<RectTransform>()) node().addComponent<RectTransform>();
}

bool Mask::containsWorldPoint(const glm::vec3& world) const {
  auto* r = getComponent<RectTransform>();
  // A mask without a rectangle restricts nothing. Local z is dropped, so depth does not matter.
  return !r || rectlayout::contains(r->rect(), glm::vec2(node().inverseTransformPoint(world)));
}

namespace {

// One pass of polygon clipping: keeps the part where inside(p) >= 0, a linear function of the point.
template <class Inside>
void clipByEdge(std::vector<glm::vec3>& poly, Inside inside) {
  std::vector<glm::vec3> out;
  out.reserve(poly.size() + 1);
  for (size_t i = 0; i < poly.size(); ++i) {
    const glm::vec3& a = poly[i];
    const glm::vec3& b = poly[(i + 1) % poly.size()];
    float da = inside(a), db = inside(b);
    if (da >= 0) out.push_back(a);
    // Added where an edge crosses the limit. The two signs differ, so the divisor is not zero:
    // distances 3 and -1 put the new corner at 0.75 of the way.
    if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
  }
  poly = std::move(out);
}

}  // namespace

void Mask::clip(std::vector<glm::vec3>& polygon) const {
  auto* r = getComponent<RectTransform>();
  if (!r || polygon.empty()) return;
  Rect box = r->rect();
  // Clip in the mask's own space, where its edges are the lines x = const and y = const.
  std::vector<glm::vec3> local;
  local.reserve(polygon.size());
  for (auto& p : polygon) local.push_back(node().inverseTransformPoint(p));
  // Each pass cuts what the previous one left; a polygon wholly outside one edge comes out empty.
  clipByEdge(local, [&](const glm::vec3& p) { return p.x - box.x; });
  clipByEdge(local, [&](const glm::vec3& p) { return box.x + box.width - p.x; });
  clipByEdge(local, [&](const glm::vec3& p) { return p.y - box.y; });
  clipByEdge(local, [&](const glm::vec3& p) { return box.y + box.height - p.y; });
  polygon.clear();
  for (auto& p : local) polygon.push_back(node().transformPoint(p));
}

bool Mask::visibleThroughMasks(const Node& node, const glm::vec3& world) {
  for (const Node* n = &node; n; n = n->parent())
    if (auto* m = n->getComponent<Mask>(); m && m->isActiveAndEnabled() && !m->containsWorldPoint(world))
      return false;
  return true;
}

bool Mask::clipByMasks(const Node& node, std::vector<glm::vec3>& polygon) {
  bool clipped = false;
  for (const Node* n = &node; n && !polygon.empty(); n = n->parent())
    if (auto* m = n->getComponent<Mask>(); m && m->isActiveAndEnabled()) {
      m->clip(polygon);
      // Reports that a mask was applied, even when it cut nothing off; the caller then works out
      // its texture coordinates from positions.
      clipped = true;
    }
  return clipped;
}

}  // namespace eng
