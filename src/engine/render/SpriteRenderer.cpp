/*
 * Draws a picture as a four-cornered polygon placed by its node's matrix. The emit method resolves
 * the picture, works out its rectangle around the pivot, transforms the corners and hands them to
 * the DrawContext, after cutting them at a world height if the water material's tint is on. Size,
 * bounds and drawing all obtain the picture through the same small cache, which is keyed by the
 * value of `sprite`. The overloads without a cache argument reach the runtime's sprite cache
 * through the node.
 */
#include "engine/render/SpriteRenderer.h"

#include <array>

#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Node.h"

namespace eng {

ENG_REGISTER_COMPONENT(SpriteRenderer)
ENG_REGISTER_COMPONENT(SortingGroup)

void SpriteRenderer::describe(FieldTable<SpriteRenderer>& t) {
  t.field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY)
      .field("material", &SpriteRenderer::material)
      .field("properties", &SpriteRenderer::properties)
      .field("size", &SpriteRenderer::size);
}

void SortingGroup::describe(FieldTable<SortingGroup>& t) {
  t.field("sortingOrder", &SortingGroup::sortingOrder);
}

const std::shared_ptr<const Sprite>& SpriteRenderer::picture(SpriteCache& sprites) {
  // The flag tells "not looked up yet" from "looked up with an empty path". A path that gave null
  // is not tried again by this renderer until `sprite` changes.
  if (!isResolved_ || resolved_ != sprite) {
    picture_ = sprite.empty() ? nullptr : sprites.get(sprite);
    resolved_ = sprite;
    isResolved_ = true;
  }
  return picture_;
}

const std::shared_ptr<const Sprite>& SpriteRenderer::picture() { return picture(sprites()); }
glm::vec2 SpriteRenderer::drawSize() { return drawSize(sprites()); }
std::optional<Bounds> SpriteRenderer::localBounds() { return localBounds(sprites()); }
std::optional<Bounds> SpriteRenderer::bounds() { return bounds(sprites()); }
SpriteCache& SpriteRenderer::sprites() const { return node().runtime().graphics().sprites(); }

void SpriteRenderer::setPicture(std::shared_ptr<const Sprite> picture) {
  // The path is read before the move empties the pointer. Setting resolved_ to the same name makes
  // picture() keep this picture instead of looking the name up in the cache.
  sprite = picture ? picture->path : std::string();
  picture_ = std::move(picture);
  resolved_ = sprite;
  isResolved_ = true;
}

glm::vec2 SpriteRenderer::drawSize(SpriteCache& sprites) {
  // The override needs both sides above zero; (2, 0) still gives the picture's own size.
  if (size.x > 0 && size.y > 0) return size;
  const auto& p = picture(sprites);
  return p ? p->size() : glm::vec2(0);
}

std::optional<Bounds> SpriteRenderer::localBounds(SpriteCache& sprites) {
  const auto& p = picture(sprites);
  if (!p) return std::nullopt;
  glm::vec2 s = drawSize(sprites);
  // Pivot (0.5, 0) and size (2, 3) give a rectangle from (-1, 0) to (1, 3).
  glm::vec2 lo = -p->pivot * s;
  return Bounds::fromMinMax(glm::vec3(lo, 0), glm::vec3(lo + s, 0));
}

std::optional<Bounds> SpriteRenderer::bounds(SpriteCache& sprites) {
  auto local = localBounds(sprites);
  if (!local) return std::nullopt;
  return Bounds::ofFlatRect(node().localToWorld(), *local);
}

float SpriteRenderer::getFloat(const std::string& name, float fallback) const {
  auto it = properties.find(name);
  if (it == properties.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  // A vector asked for as a number answers with its first component.
  return std::get<glm::vec4>(it->second).x;
}

Color SpriteRenderer::getColor(const std::string& name, const Color& fallback) const {
  auto it = properties.find(name);
  if (it == properties.end()) return fallback;
  if (auto* c = std::get_if<glm::vec4>(&it->second)) return *c;
  return Color(std::get<float>(it->second));
}

namespace {

// Keeps the part of a convex polygon on one side of the world line y = height (below or above), with
// positions, picture coordinates and colours cut proportionally at the line.
template <size_t N>
size_t clipAtHeight(const std::array<WorldVertex, 4>& in, float height, bool below,
                    std::array<WorldVertex, N>& out) {
  // Goes round the edges once, keeping each inside corner and adding a point where an edge crosses
  // the line, so the order around the polygon is preserved. A convex quad yields at most five
  // corners; one wholly on the other side yields none, which addPolygon ignores.
  size_t n = 0;
  // One test is strict and the other is not, so a corner exactly on the line belongs to the upper
  // part alone.
  auto inside = [&](const WorldVertex& v) { return below ? v.position.y < height : v.position.y >= height; };
  for (size_t i = 0; i < in.size(); ++i) {
    const WorldVertex& a = in[i];
    const WorldVertex& b = in[(i + 1) % in.size()];
    if (inside(a)) out[n++] = a;
    if (inside(a) != inside(b)) {
      // The ends lie on different sides, so their heights differ and the divisor is not zero. From
      // height 1 to 3 with the line at 1.5, t is 0.25.
      float t = (height - a.position.y) / (b.position.y - a.position.y);
      out[n++] = {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
                  glm::mix(a.color, b.color, t)};
    }
  }
  return n;
}

}  // namespace

void SpriteRenderer::emit(DrawContext& ctx) {
  if (color.w <= 0) return;
  const auto& pic = picture(ctx.sprites());
  if (!pic) return;
  glm::vec2 s = drawSize(ctx.sprites());
  glm::vec2 lo = -pic->pivot * s, hi = lo + s;
  // Mirroring about the pivot negates the local coordinates; the picture coordinates stay with them.
  glm::vec2 mirror(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
  const glm::mat4& m = node().localToWorld();
  auto corner = [&](float x, float y, glm::vec2 uv) {
    // The mirror is applied before the node's matrix, so it acts along the node's own axes. With
    // flipX a corner at x = -1 moves to 1 but keeps u = 0, which puts the picture's left edge on
    // the right.
    glm::vec4 w = m * glm::vec4(glm::vec2(x, y) * mirror, 0, 1);
    return WorldVertex{glm::vec2(w), uv, color};
  };
  // Around the picture: bottom-left, bottom-right, top-right, top-left (v runs down from the top row).
  std::array<WorldVertex, 4> quad{corner(lo.x, lo.y, {0, 1}), corner(hi.x, lo.y, {1, 1}),
                                  corner(hi.x, hi.y, {1, 0}), corner(lo.x, hi.y, {0, 0})};

  if (material == materials::kWater) {
    WaterTint tint = WaterTint::from(properties);
    if (tint.on) {
      std::array<WorldVertex, 8> part;
      size_t n = clipAtHeight(quad, tint.threshold, true, part);
      // Tinting follows the cut, so points on the line carry the tinted colour in the lower part
      // and the plain one in the upper.
      for (size_t i = 0; i < n; ++i) part[i].color = tint.below(part[i].color);
      ctx.addPolygon(pic, std::span(part.data(), n));
      // The buffer can be reused because addPolygon has already copied the lower part's vertices
      // into the pass.
      n = clipAtHeight(quad, tint.threshold, false, part);
      ctx.addPolygon(pic, std::span(part.data(), n));
      return;
    }
  }
  ctx.addPolygon(pic, quad);
}

}  // namespace eng
