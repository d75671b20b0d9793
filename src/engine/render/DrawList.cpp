#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RectCover.h"

namespace eng {

namespace {

bool overlaps(const glm::vec4& a, const glm::vec4& b) { return rectsOverlap(a, b); }

glm::vec4 unite(const glm::vec4& a, const glm::vec4& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

// How far back an item looks for a batch of its picture; bounds the cost on long lists.
constexpr size_t kBatchLookBack = 48;

}  // namespace

void DrawPass::batch() {
  struct Batch {
    const void* key;
    glm::vec4 bounds;
    std::vector<size_t> items;
  };
  std::vector<Batch> batches;
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    Batch* join = nullptr;
    size_t looked = 0;
    for (size_t b = batches.size(); b-- > 0 && looked < kBatchLookBack; ++looked) {
      if (batches[b].key == item.batchKey) {
        join = &batches[b];
        break;
      }
      if (overlaps(batches[b].bounds, item.pixelBounds)) break;  // it must stay drawn after this one
    }
    if (!join) join = &batches.emplace_back(Batch{item.batchKey, item.pixelBounds, {}});
    join->bounds = unite(join->bounds, item.pixelBounds);
    join->items.push_back(i);
  }
  if (batches.size() == items.size()) return;  // nothing moved

  // Rewrite the vertices in the new order so that a run of items stays one contiguous range.
  std::vector<DrawItem> sorted;
  std::vector<DrawVertex> newVertices;
  sorted.reserve(items.size());
  newVertices.reserve(vertices.size());
  for (const Batch& b : batches)
    for (size_t i : b.items) {
      DrawItem item = items[i];
      uint32_t first = uint32_t(newVertices.size());
      newVertices.insert(newVertices.end(), vertices.begin() + item.firstVertex,
                         vertices.begin() + item.firstVertex + item.vertexCount);
      item.firstVertex = first;
      sorted.push_back(std::move(item));
    }
  items = std::move(sorted);
  vertices = std::move(newVertices);
}

namespace {

// An upright item is cut into pieces only when that saves at least this share of its pixels, and into
// few pieces: each costs two triangles.
constexpr float kCutSaving = 0.2f;
constexpr size_t kMaxCutPieces = 12;
// How far a rectangle is cut up against the cover before it counts as showing (bounds the cost).
constexpr size_t kMaxPieces = 256;

// The pieces of an upright item, its picture coordinates and colour carried over, as triangles.
std::vector<DrawVertex> cutInto(const DrawVertex* quad, const glm::vec4& bounds,
                                const std::vector<glm::vec4>& pieces) {
  // Upright and unturned: u follows x and v follows y, each linearly (a flip only reverses them).
  const DrawVertex *lo = quad, *hi = quad;
  for (int k = 1; k < 6; ++k) {
    if (quad[k].position.x + quad[k].position.y < lo->position.x + lo->position.y) lo = &quad[k];
    if (quad[k].position.x + quad[k].position.y > hi->position.x + hi->position.y) hi = &quad[k];
  }
  glm::vec2 size(bounds.z - bounds.x, bounds.w - bounds.y);
  auto vertex = [&](float x, float y) {
    glm::vec2 t((x - bounds.x) / size.x, (y - bounds.y) / size.y);
    return DrawVertex{{x, y}, lo->color, glm::mix(lo->uv, hi->uv, t)};
  };
  std::vector<DrawVertex> out;
  out.reserve(pieces.size() * 6);
  for (const glm::vec4& p : pieces) {
    DrawVertex a = vertex(p.x, p.y), b = vertex(p.z, p.y), c = vertex(p.z, p.w), d = vertex(p.x, p.w);
    out.insert(out.end(), {a, b, c, a, c, d});
  }
  return out;
}

float area(const glm::vec4& r) { return (r.z - r.x) * (r.w - r.y); }

// A pixel is drawn when its centre is inside. Opaque pictures stand on whole pixels already, so the
// pixels an opaque rectangle fills are those whose centres it holds; other pictures may still be shifted
// by the backend by under half a pixel to snap them, so they may touch the pixels half a pixel beyond.
glm::vec4 pixelsFilled(const glm::vec4& r) {
  return {std::ceil(r.x - 0.5f), std::ceil(r.y - 0.5f), std::ceil(r.z - 0.5f), std::ceil(r.w - 0.5f)};
}
glm::vec4 mayTouch(const glm::vec4& r) {
  return {std::floor(r.x - 0.5f), std::floor(r.y - 0.5f), std::ceil(r.z + 0.5f), std::ceil(r.w + 0.5f)};
}

}  // namespace

void DrawPass::cullHidden(std::vector<glm::vec4>& inFront) {
  glm::vec4 view(viewport.x, viewport.y, viewport.x + viewport.w, viewport.y + viewport.h);
  std::vector<glm::vec4> cover;
  for (const glm::vec4& r : inFront)
    if (glm::vec4 c = intersectRects(r, view); !isEmptyRect(c)) cover.push_back(c);
  size_t fromOutside = cover.size();
  // Front to back: an item is hidden when what is drawn after it covers it.
  std::vector<bool> hidden(items.size(), false);
  std::vector<std::pair<size_t, std::vector<DrawVertex>>> cuts;  // items drawn as pieces
  for (size_t i = items.size(); i-- > 0;) {
    const DrawItem& item = items[i];
    glm::vec4 seen = intersectRects(mayTouch(item.pixelBounds), view);
    auto showing = uncoveredParts(seen, cover, kMaxPieces);
    if (showing && showing->empty()) {
      hidden[i] = true;
      continue;
    }
    if (item.upright && item.vertexCount == 6 && !cover.empty()) {
      glm::vec4 drawn = intersectRects(item.pixelBounds, view);
      auto pieces = uncoveredParts(drawn, cover, kMaxPieces);
      float kept = 0;
      if (pieces)
        for (const glm::vec4& p : *pieces) kept += area(p);
      if (pieces && pieces->size() <= kMaxCutPieces && kept <= area(item.pixelBounds) * (1 - kCutSaving))
        cuts.emplace_back(i, cutInto(&vertices[item.firstVertex], item.pixelBounds, *pieces));
    }
    for (const glm::vec4& r : item.opaqueRects)
      if (glm::vec4 c = intersectRects(pixelsFilled(r), view); !isEmptyRect(c)) cover.push_back(c);
  }
  auto open = uncoveredParts(view, cover, kMaxPieces);
  covered = open && open->empty();
  if (covered) clear = false;
  inFront.insert(inFront.end(), cover.begin() + std::ptrdiff_t(fromOutside), cover.end());
  if (clear) inFront.push_back(view);  // a clear replaces whatever was drawn there before

  if (cuts.empty() && std::none_of(hidden.begin(), hidden.end(), [](bool h) { return h; })) return;
  // The kept items' vertices stay contiguous, so that a run of them is still one range.
  std::vector<DrawItem> kept;
  std::vector<DrawVertex> keptVertices;
  auto cut = cuts.rbegin();  // cuts were found back to front
  for (size_t i = 0; i < items.size(); ++i) {
    if (hidden[i]) continue;
    DrawItem item = std::move(items[i]);
    uint32_t first = uint32_t(keptVertices.size());
    if (cut != cuts.rend() && cut->first == i) {
      keptVertices.insert(keptVertices.end(), cut->second.begin(), cut->second.end());
      item.upright = false;
      ++cut;
    } else {
      keptVertices.insert(keptVertices.end(), vertices.begin() + item.firstVertex,
                          vertices.begin() + item.firstVertex + item.vertexCount);
    }
    item.firstVertex = first;
    item.vertexCount = uint32_t(keptVertices.size()) - first;
    kept.push_back(std::move(item));
  }
  items = std::move(kept);
  vertices = std::move(keptVertices);
}

void DrawList::cullHidden() {
  // Passes into one target, latest first: what a later camera draws opaquely hides the earlier ones.
  std::vector<RenderTexture*> targets;
  for (const DrawPass& p : passes)
    if (std::find(targets.begin(), targets.end(), p.target) == targets.end()) targets.push_back(p.target);
  for (RenderTexture* target : targets) {
    std::vector<glm::vec4> inFront;
    for (size_t i = passes.size(); i-- > 0;)
      if (passes[i].target == target) passes[i].cullHidden(inFront);
  }
}

size_t DrawPass::batchRuns() const {
  size_t runs = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (i == 0 || items[i].batchKey != items[i - 1].batchKey) ++runs;
  return runs;
}

}  // namespace eng
