#include "engine/render/DrawList.h"

#include <algorithm>

namespace eng {

namespace {

bool overlaps(const glm::vec4& a, const glm::vec4& b) {
  return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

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

size_t DrawPass::batchRuns() const {
  size_t runs = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (i == 0 || items[i].batchKey != items[i - 1].batchKey) ++runs;
  return runs;
}

}  // namespace eng
