#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace eng {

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
