/*
 * Draws a node's text as one textured quad. The fields become a request, the picture slot turns
 * that into a sprite, and the block's size follows from the sprite's pixels and the density they
 * were drawn at. localBounds refreshes the picture first, so bounds, cullBounds and emit go
 * through it before anything reads slot_ or density_.
 */
#include "engine/text/TextRenderer.h"

#include <array>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace eng {

ENG_REGISTER_COMPONENT(TextRenderer)

void TextRenderer::describe(FieldTable<TextRenderer>& t) {
  t.field("text", &TextRenderer::text)
      .field("font", &TextRenderer::font)
      .field("fontSize", &TextRenderer::fontSize)
      .field("color", &TextRenderer::color)
      .field("anchor", &TextRenderer::anchor)
      .field("alignment", &TextRenderer::alignment)
      .field("maxWidth", &TextRenderer::maxWidth)
      .field("lineSpacing", &TextRenderer::lineSpacing);
}

TextRequest TextRenderer::request(float d) const {
  TextRequest r;
  r.font = font;
  // At least one pixel, however small the scale; 48 at density 1.5 asks for 72.
  r.pixelSize = std::max(1, int(std::lround(fontSize * d)));
  r.text = text;
  r.color = color;
  r.alignment = alignment;
  // A narrow positive width must not round to 0, which would turn wrapping off.
  r.maxWidth = maxWidth > 0 ? std::max(1, int(std::lround(maxWidth * d))) : 0;
  r.lineSpacing = lineSpacing;
  return r;
}

// Takes the larger axis scale, so the more stretched axis decides the density; abs covers mirrored
// nodes.
float TextRenderer::density() const {
  glm::vec3 s = node().lossyScale();
  return textRasterDensity(std::max(std::abs(s.x), std::abs(s.y)));
}

const std::shared_ptr<const Sprite>& TextRenderer::picture(SpriteCache& sprites) {
  // Kept with the picture, because localBounds divides that picture's pixels by this density.
  density_ = density();
  return slot_.update(sprites.text(), request(density_));
}

std::optional<Bounds> TextRenderer::localBounds(SpriteCache& sprites) {
  const auto& pic = picture(sprites);
  if (!pic) return std::nullopt;
  glm::vec2 size = pic->pixelSize / (density_ * kPixelsPerUnit);
  // On whole design pixels, so that a text at a whole-pixel position stays crisp.
  glm::vec2 lo = glm::round(-anchorFraction(anchor) * size * kPixelsPerUnit) / kPixelsPerUnit;
  return Bounds::fromMinMax(glm::vec3(lo, 0), glm::vec3(lo + size, 0));
}

std::optional<Bounds> TextRenderer::bounds(SpriteCache& sprites) {
  auto local = localBounds(sprites);
  if (!local) return std::nullopt;
  return Bounds::ofFlatRect(node().localToWorld(), *local);
}

std::optional<Bounds> TextRenderer::cullBounds(SpriteCache& sprites) {
  // Without a picture there is nothing to draw; an empty box far away keeps it out of every view.
  auto b = bounds(sprites);
  return b ? b : std::optional<Bounds>(Bounds{glm::vec3(INFINITY), glm::vec3(0)});
}

void TextRenderer::emit(DrawContext& ctx) {
  // Tested before localBounds, so a fully faded text asks for no picture.
  if (color.w <= 0) return;
  auto local = localBounds(ctx.sprites());
  if (!local) return;
  // Current, since localBounds has just updated the slot.
  const auto& pic = slot_.picture();
  glm::vec3 lo = local->min(), hi = local->max();
  const glm::mat4& m = node().localToWorld();
  // The colours are in the picture; the vertex colour carries only the fade.
  Color fade(1, 1, 1, color.w);
  auto corner = [&](float x, float y, glm::vec2 uv) {
    return WorldVertex{glm::vec2(m * glm::vec4(x, y, 0, 1)), uv, fade};
  };
  // v runs downwards: the bottom corners take 1 and the top ones 0.
  std::array<WorldVertex, 4> quad{corner(lo.x, lo.y, {0, 1}), corner(hi.x, lo.y, {1, 1}),
                                  corner(hi.x, hi.y, {1, 0}), corner(lo.x, hi.y, {0, 0})};
  ctx.addPolygon(pic, quad);
}

}  // namespace eng
