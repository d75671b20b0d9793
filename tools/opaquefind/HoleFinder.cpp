#include "HoleFinder.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace opaquefind {

namespace {

// See-through pixels closer than a cell apart land in one rectangle (fewer, slightly larger holes).
constexpr int kCell = 8;

struct Box {
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;  // inclusive pixel bounds
  long long area() const { return (long long)(x1 - x0 + 1) * (y1 - y0 + 1); }
  void add(const Box& o) {
    x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
  }
  bool overlaps(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

Box unite(Box a, const Box& b) {
  a.add(b);
  return a;
}

}  // namespace

std::vector<glm::ivec4> findHoles(const platform::ArgbImage& image, int maxHoles) {
  const int cw = (image.width + kCell - 1) / kCell, ch = (image.height + kCell - 1) / kCell;
  // The see-through pixels' bounds within each cell.
  std::vector<Box> cells(size_t(cw) * size_t(ch));
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if ((image.pixels[size_t(y) * size_t(image.width) + size_t(x)] >> 24) < 255)
        cells[size_t(y / kCell) * size_t(cw) + size_t(x / kCell)].add(Box{x, y, x, y});

  // Cells that touch (also corner to corner) make one box.
  std::vector<Box> boxes;
  std::vector<uint8_t> seen(cells.size(), 0);
  std::vector<int> stack;
  for (int start = 0; start < int(cells.size()); ++start) {
    if (seen[size_t(start)] || cells[size_t(start)].x1 < 0) continue;
    Box box;
    stack.push_back(start);
    seen[size_t(start)] = 1;
    while (!stack.empty()) {
      int c = stack.back();
      stack.pop_back();
      box.add(cells[size_t(c)]);
      int cx = c % cw, cy = c / cw;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = cx + dx, ny = cy + dy;
          if (nx < 0 || ny < 0 || nx >= cw || ny >= ch) continue;
          int n = ny * cw + nx;
          if (seen[size_t(n)] || cells[size_t(n)].x1 < 0) continue;
          seen[size_t(n)] = 1;
          stack.push_back(n);
        }
    }
    boxes.push_back(box);
  }

  // Join boxes that overlap (their pieces would be cut twice), then the pair whose union adds the least
  // area, while there are too many.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < boxes.size() && !joined; ++i)
      for (size_t j = i + 1; j < boxes.size() && !joined; ++j)
        if (boxes[i].overlaps(boxes[j])) {
          boxes[i].add(boxes[j]);
          boxes.erase(boxes.begin() + std::ptrdiff_t(j));
          joined = true;
        }
    if (!joined && int(boxes.size()) > std::max(1, maxHoles)) {
      size_t bi = 0, bj = 1;
      long long best = LLONG_MAX;
      for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
          long long added = unite(boxes[i], boxes[j]).area() - boxes[i].area() - boxes[j].area();
          if (added < best) best = added, bi = i, bj = j;
        }
      boxes[bi].add(boxes[bj]);
      boxes.erase(boxes.begin() + std::ptrdiff_t(bj));
      joined = true;
    }
  }
  std::sort(boxes.begin(), boxes.end(),
            [](const Box& a, const Box& b) { return std::tie(a.y0, a.x0) < std::tie(b.y0, b.x0); });
  std::vector<glm::ivec4> out;
  for (const Box& b : boxes) out.emplace_back(b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1);
  return out;
}

}  // namespace opaquefind
