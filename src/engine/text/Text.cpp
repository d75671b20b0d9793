/*
 * Shows a text as one textured picture placed in its rectangle. picture() chooses a raster
 * density, builds the request and lets slot_ fetch a picture when that request has changed;
 * drawRect converts the picture's pixels back to canvas units. cullBounds and emit both start from
 * drawRect, and emit then cuts the quad by the masks and adds it to the draw context.
 */
#include "engine/text/Text.h"

#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Node.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(Text)

void Text::describe(FieldTable<Text>& t) {
  t.field("text", &Text::text)
      .field("font", &Text::font)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment)
      .field("wrap", &Text::wrap)
      .field("lineSpacing", &Text::lineSpacing);
}

float Text::density() const {
  // Canvas units are design pixels on the reference screen: 0.01 world units under the usual canvas.
  return textRasterDensity(std::abs(node().lossyScale().y) * kPixelsPerUnit);
}

TextRequest Text::request(float d) const {
  TextRequest r;
  r.font = font;
  // Font size and wrap width are both scaled to raster pixels: size 32 at density 2 asks for 64.
  // The lower bound of 1 on the width matters because layoutText takes 0 or less as no wrapping at
  // all.
  r.pixelSize = std::max(1, int(std::lround(fontSize * d)));
  r.text = text;
  r.color = drawColor();
  r.alignment = alignmentOf(alignment);
  RectTransform* rt = rectTransform();
  if (wrap && rt) r.maxWidth = std::max(1, int(std::floor(rt->rect().width * d)));
  r.lineSpacing = lineSpacing;
  return r;
}

const std::shared_ptr<const Sprite>& Text::picture(SpriteCache& sprites) {
  // Stored before the request is made, because drawRect divides the picture's size by this same
  // value.
  density_ = density();
  return slot_.update(sprites.text(), request(density_));
}

std::optional<Rect> Text::drawRect(SpriteCache& sprites) {
  const auto& pic = picture(sprites);
  RectTransform* rt = rectTransform();
  if (!pic || !rt) return std::nullopt;
  Rect box = rt->rect();
  glm::vec2 size = pic->pixelSize / density_;
  // The fraction shares out the room left over: a box 200 wide with a text 60 wide and a fraction
  // of 0.5 leaves 70 on the left. A text larger than its box makes this negative and sticks out.
  glm::vec2 at = anchorFraction(alignment);
  // On whole canvas units, so that a text on the reference screen lands on whole pixels and stays crisp.
  glm::vec2 lo = glm::round(glm::vec2(box.x, box.y) + (glm::vec2(box.width, box.height) - size) * at);
  return Rect{lo.x, lo.y, size.x, size.y};
}

std::optional<Bounds> Text::cullBounds(SpriteCache& sprites) {
  auto r = drawRect(sprites);
  if (!r) return Bounds{glm::vec3(INFINITY), glm::vec3(0)};  // nothing to draw: outside every view
  const Node& n = node();
  // The four corners are transformed one by one since a rotated node's rectangle is not aligned to
  // the world axes.
  Bounds b{n.transformPoint({r->x, r->y, 0}), glm::vec3(0)};
  b.encapsulate(n.transformPoint({r->x + r->width, r->y, 0}));
  b.encapsulate(n.transformPoint({r->x + r->width, r->y + r->height, 0}));
  b.encapsulate(n.transformPoint({r->x, r->y + r->height, 0}));
  return b;
}

void Text::emit(DrawContext& ctx) {
  Color c = drawColor();
  // This call also refreshes slot_, whose picture is handed to the draw context at the end.
  auto local = drawRect(ctx.sprites());
  if (c.w <= 0 || !local) return;
  // As Graphic::emitRect, with the vertex colour carrying only the fade: the colours are in the picture.
  const Node& n = node();
  std::vector<glm::vec3> polygon = {n.transformPoint({local->x, local->y, 0}),
                                    n.transformPoint({local->x + local->width, local->y, 0}),
                                    n.transformPoint({local->x + local->width, local->y + local->height, 0}),
                                    n.transformPoint({local->x, local->y + local->height, 0})};
  // In the order of the corners above; v runs downwards, so the lower edge has v = 1.
  static constexpr glm::vec2 kCornerUv[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  bool clipped = Mask::clipByMasks(n, polygon);
  if (polygon.size() < 3) return;
  glm::mat4 toLocal = clipped ? n.worldToLocal() : glm::mat4(1);
  std::vector<WorldVertex> vertices;
  vertices.reserve(polygon.size());
  for (size_t i = 0; i < polygon.size(); ++i) {
    glm::vec2 uv = kCornerUv[i % 4];
    // After a cut the corners no longer match the table, so each is taken back to node space and
    // its uv worked out: a point a quarter of the way up gets v = 0.75.
    if (clipped) {
      glm::vec2 p(toLocal * glm::vec4(polygon[i], 1));
      uv = {(p.x - local->x) / local->width, 1 - (p.y - local->y) / local->height};
    }
    vertices.push_back({glm::vec2(polygon[i]), uv, Color(1, 1, 1, c.w)});
  }
  std::vector<uint16_t> fan;
  // Triangles all share corner 0: five corners give (0,1,2), (0,2,3), (0,3,4).
  for (size_t i = 1; i + 1 < vertices.size(); ++i) fan.insert(fan.end(), {0, uint16_t(i), uint16_t(i + 1)});
  ctx.add(slot_.picture(), vertices, fan);
}

}  // namespace eng
