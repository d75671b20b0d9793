/*
 * Gives UI elements their rectangle, hit test, bounds and drawing. A hit test takes the screen
 * point into the node's local plane, checks the rectangle, and then asks the masks above. Drawing
 * goes the other way: the rectangle's corners become a world polygon, the masks cut it, and the
 * rest is sent as a fan of triangles.
 */
#include "engine/ui/Graphic.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(Graphic)

void Graphic::describe(FieldTable<Graphic>& t) {
  t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::onCreate() {
  if (!rectTransform()) node().addComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

bool Graphic::hitTest(glm::vec2 screen, const Camera& camera, glm::vec3* world) const {
  RectTransform* r = rectTransform();
  if (!r) return false;
  auto local = r->screenPointToLocal(screen, camera);
  if (!local || !rectlayout::contains(r->rect(), *local)) return false;
  glm::vec3 point = node().transformPoint({*local, 0});
  if (!Mask::visibleThroughMasks(node(), point)) return false;
  if (world) *world = point;
  return true;
}

std::optional<Bounds> Graphic::cullBounds(SpriteCache&) {
  RectTransform* r = rectTransform();
  if (!r) return std::nullopt;
  auto corners = r->worldCorners();
  // Starts at a real corner, so the world origin does not stretch the box.
  Bounds b{corners[0], glm::vec3(0)};
  for (auto& c : corners) b.encapsulate(c);
  return b;
}

void Graphic::emitRect(DrawContext& ctx, const Rect& local, std::shared_ptr<const Sprite> picture) const {
  Color c = drawColor();
  // Fully transparent or empty rectangles add nothing, which also keeps the divisions by width and
  // height below away from zero.
  if (c.w <= 0 || local.width <= 0 || local.height <= 0) return;
  const Node& n = node();
  std::vector<glm::vec3> polygon = {n.transformPoint({local.x, local.y, 0}),
                                    n.transformPoint({local.x + local.width, local.y, 0}),
                                    n.transformPoint({local.x + local.width, local.y + local.height, 0}),
                                    n.transformPoint({local.x, local.y + local.height, 0})};
  static constexpr glm::vec2 kCornerUv[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};  // v runs down from the top
  bool clipped = Mask::clipByMasks(n, polygon);
  if (polygon.size() < 3) return;

  std::vector<WorldVertex> vertices;
  vertices.reserve(polygon.size());
  glm::mat4 toLocal = clipped ? n.worldToLocal() : glm::mat4(1);
  for (size_t i = 0; i < polygon.size(); ++i) {
    glm::vec2 uv = kCornerUv[i % 4];
    if (clipped) {
      glm::vec2 p(toLocal * glm::vec4(polygon[i], 1));
      // Cutting moves and adds corners, so the fixed table no longer fits and each position is
      // converted back: with x -50 and width 100, a corner at 0 gets u 0.5.
      uv = {(p.x - local.x) / local.width, 1 - (p.y - local.y) / local.height};
    }
    vertices.push_back({glm::vec2(polygon[i]), uv, c});
  }
  std::vector<uint16_t> fan;
  // A convex polygon splits into triangles around its first corner: four corners give 0,1,2 and
  // 0,2,3.
  for (size_t i = 1; i + 1 < vertices.size(); ++i) fan.insert(fan.end(), {0, uint16_t(i), uint16_t(i + 1)});
  ctx.add(std::move(picture), vertices, fan);
}

}  // namespace eng
