#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/RectCover.h"
#include "engine/render/Sprite.h"

namespace eng {

namespace {

// Whether two triangles of four placed corners fill their bounding box upright: each corner on a corner
// of the box, the picture unturned (u follows x alone, v follows y alone) and one colour throughout.
bool isUprightQuad(std::span<const DrawVertex> corners, std::span<const uint16_t> indices,
                   const glm::vec4& bounds) {
  if (corners.size() != 4 || indices.size() != 6) return false;
  if (bounds.z - bounds.x < 1 || bounds.w - bounds.y < 1) return false;
  constexpr float kSlack = 0.01f;
  int seen = 0;  // one bit per corner of the box
  for (const DrawVertex& v : corners) {
    if (v.color != corners[0].color) return false;
    bool left = std::abs(v.position.x - bounds.x) < kSlack,
         right = std::abs(v.position.x - bounds.z) < kSlack;
    bool top = std::abs(v.position.y - bounds.y) < kSlack,
         bottom = std::abs(v.position.y - bounds.w) < kSlack;
    if (!(left || right) || !(top || bottom)) return false;
    seen |= 1 << ((right ? 1 : 0) + (bottom ? 2 : 0));
  }
  if (seen != 0b1111) return false;
  for (const DrawVertex& a : corners)
    for (const DrawVertex& b : corners) {
      if (std::abs(a.position.x - b.position.x) < kSlack && std::abs(a.uv.x - b.uv.x) > 1e-5f) return false;
      if (std::abs(a.position.y - b.position.y) < kSlack && std::abs(a.uv.y - b.uv.y) > 1e-5f) return false;
    }
  // The two triangles must not share a side twice: their areas add up to the box's.
  float area = 0;
  for (size_t t = 0; t < 2; ++t) {
    const uint16_t* tri = &indices[t * 3];
    if (tri[0] >= 4 || tri[1] >= 4 || tri[2] >= 4) return false;
    glm::vec2 a = corners[tri[0]].position, b = corners[tri[1]].position, c = corners[tri[2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  float box = (bounds.z - bounds.x) * (bounds.w - bounds.y);
  return std::abs(area - box) <= box * 1e-3f;
}

// Where an upright quad of an opaque picture draws opaque pixels, output pixels: its bounds less the
// holes, each hole a pixel wider all round (the backend may shift a picture by under half a pixel).
std::vector<glm::vec4> opaqueRectsOf(const Sprite& picture, std::span<const DrawVertex> corners,
                                     const glm::vec4& bounds) {
  const DrawVertex *lo = &corners[0], *hi = &corners[0];  // top-left and bottom-right
  for (const DrawVertex& v : corners) {
    if (v.position.x + v.position.y < lo->position.x + lo->position.y) lo = &v;
    if (v.position.x + v.position.y > hi->position.x + hi->position.y) hi = &v;
  }
  glm::vec2 uvSpan = hi->uv - lo->uv;
  if (std::abs(uvSpan.x) < 1e-6f || std::abs(uvSpan.y) < 1e-6f) return {};
  auto toPixels = [&](glm::vec2 uv) {
    return lo->position + (uv - lo->uv) / uvSpan * (hi->position - lo->position);
  };
  std::vector<glm::vec4> holes;
  for (const glm::vec4& h : picture.holes) {
    glm::vec2 a = toPixels({h.x, h.y}), b = toPixels({h.z, h.w});
    holes.emplace_back(glm::min(a, b) - 1.0f, glm::max(a, b) + 1.0f);
  }
  auto rects = uncoveredParts(bounds, holes, 256);
  return rects ? *rects : std::vector<glm::vec4>{};
}

}  // namespace

ENG_REGISTER_COMPONENT(Renderer)

void Renderer::describe(FieldTable<Renderer>& t) { t.field("sortingOrder", &Renderer::sortingOrder); }

void DrawContext::add(std::shared_ptr<const Sprite> picture, std::span<const WorldVertex> vertices,
                      std::span<const uint16_t> indices) {
  if (vertices.empty() || indices.size() < 3) return;
  // Each vertex is placed once, then copied per triangle: backends draw plain triangle lists.
  DrawVertex placed[16];
  std::vector<DrawVertex> many;
  DrawVertex* out = placed;
  if (vertices.size() > std::size(placed)) {
    many.resize(vertices.size());
    out = many.data();
  }
  glm::vec4 bounds(INFINITY, INFINITY, -INFINITY, -INFINITY);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const WorldVertex& v = vertices[i];
    glm::vec2 p = toPixels(v.position);
    bounds = {std::min(bounds.x, p.x), std::min(bounds.y, p.y), std::max(bounds.z, p.x),
              std::max(bounds.w, p.y)};
    out[i] = {p, Texture2D::toPixel(v.color), glm::clamp(v.uv, glm::vec2(0), glm::vec2(1))};
  }
  DrawItem item;
  std::span<const DrawVertex> placedCorners(out, vertices.size());
  item.upright = isUprightQuad(placedCorners, indices, bounds);
  if (item.upright && picture && picture->opaque && out[0].color.w == 255) {
    // On whole pixels, where a backend would snap a picture drawn texel for pixel anyway, so that the
    // pixels it hides are known here.
    glm::vec2 shift = glm::round(glm::vec2(bounds)) - glm::vec2(bounds);
    for (size_t i = 0; i < vertices.size(); ++i) out[i].position += shift;
    bounds += glm::vec4(shift, shift);
    item.opaqueRects = opaqueRectsOf(*picture, placedCorners, bounds);
  }
  item.batchKey = picture.get();
  item.picture = std::move(picture);
  item.firstVertex = uint32_t(pass_.vertices.size());
  item.source = source_;
  item.pixelBounds = bounds;
  size_t triangles = indices.size() / 3;
  for (size_t t = 0; t < triangles; ++t) {
    const uint16_t* tri = &indices[t * 3];
    if (tri[0] >= vertices.size() || tri[1] >= vertices.size() || tri[2] >= vertices.size()) continue;
    for (int k = 0; k < 3; ++k) pass_.vertices.push_back(out[tri[k]]);
  }
  item.vertexCount = uint32_t(pass_.vertices.size()) - item.firstVertex;
  pass_.items.push_back(std::move(item));
}

void DrawContext::addPolygon(std::shared_ptr<const Sprite> picture, std::span<const WorldVertex> corners) {
  if (corners.size() < 3) return;
  uint16_t fan[3 * 6];
  size_t n = 0;
  for (size_t i = 1; i + 1 < corners.size() && n + 3 <= std::size(fan); ++i) {
    fan[n++] = 0;
    fan[n++] = uint16_t(i);
    fan[n++] = uint16_t(i + 1);
  }
  add(std::move(picture), corners, std::span<const uint16_t>(fan, n));
}

}  // namespace eng
