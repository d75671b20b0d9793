/*
 * Answers questions about what was drawn, from a JSON dump of the scene. The dump is first
 * flattened into a list of drawn components with path, rectangle and order, and the checks then
 * search that list. A node always stands for its whole subtree, so a drawn child counts as the
 * node. An empty string means the check holds; otherwise the text says what was found instead.
 */
#include "Sightings.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace drawcheck {

// The character after the prefix must be a slash, so "UI/Bag" holds "UI/Bag/Icon" but not
// "UI/Bags". The length test comes first to keep that index valid.
bool within(const std::string& path, const std::string& node) {
  return path == node ||
         (path.size() > node.size() && path.compare(0, node.size(), node) == 0 && path[node.size()] == '/');
}

// A dump without a "nodes" array gives an empty list, which the checks report as nothing drawn.
std::vector<Seen> drawnIn(const nlohmann::json& dump) {
  std::vector<Seen> seen;
  if (!dump.contains("nodes") || !dump["nodes"].is_array()) return seen;
  for (const auto& n : dump["nodes"]) {
    if (!n.contains("components")) continue;
    for (const auto& c : n["components"]) {
      // A component without a rectangle is skipped even if marked as drawn. The rectangle is read
      // as x, y, width, height, and a missing order counts as 0.
      if (!c.value("drawn", false) || !c.contains("screenRect")) continue;
      const auto& r = c["screenRect"];
      seen.push_back({n.value("path", ""), c.value("type", ""), r[0].get<double>(), r[1].get<double>(),
                      r[2].get<double>(), r[3].get<double>(), c.value("drawOrder", 0LL)});
    }
  }
  return seen;
}

namespace {

std::string describe(const Seen& s) {
  std::ostringstream out;
  out << s.path << " (" << s.type << ", order " << s.order << ", [" << s.x << ", " << s.y << ", " << s.w
      << ", " << s.h << "])";
  return out.str();
}

// The rectangle around every drawn renderer of the node's subtree; false when none was drawn.
bool boundsOf(const std::vector<Seen>& seen, const std::string& node, double box[4]) {
  bool any = false;
  for (const Seen& s : seen) {
    if (!within(s.path, node)) continue;
    // Width and height become far edges, because a union needs corners: x 10 and w 30 span 10 to
    // 40.
    double lo[2] = {s.x, s.y}, hi[2] = {s.x + s.w, s.y + s.h};
    if (!any) {
      box[0] = lo[0], box[1] = lo[1], box[2] = hi[0], box[3] = hi[1];
      any = true;
    } else {
      box[0] = std::min(box[0], lo[0]), box[1] = std::min(box[1], lo[1]);
      box[2] = std::max(box[2], hi[0]), box[3] = std::max(box[3], hi[1]);
    }
  }
  // When false, `box` has not been written and must not be read.
  return any;
}

}  // namespace

std::string checkFront(const nlohmann::json& dump, const std::string& node, double x, double y) {
  std::vector<Seen> seen = drawnIn(dump);
  const Seen* front = nullptr;
  // The highest order at the point wins; on a tie the earlier entry in the dump stays. `front`
  // points into `seen`, so the list must not change after this.
  for (const Seen& s : seen)
    if (s.holds(x, y) && (!front || s.order > front->order)) front = &s;
  std::ostringstream out;
  if (!front) {
    out << "nothing drawn holds (" << x << ", " << y << ")";
    return out.str();
  }
  if (within(front->path, node)) return "";
  out << "in front at (" << x << ", " << y << ") is " << describe(*front) << ", not " << node;
  // Separates a node that is covered or elsewhere from one that was not drawn anywhere.
  bool drawn = std::any_of(seen.begin(), seen.end(), [&](const Seen& s) { return within(s.path, node); });
  if (!drawn) out << ", which was not drawn at all";
  return out.str();
}

std::string checkOnTop(const nlohmann::json& dump, const std::string& node) {
  std::vector<Seen> seen = drawnIn(dump);
  std::vector<const Seen*> mine;
  for (const Seen& s : seen)
    if (within(s.path, node)) mine.push_back(&s);
  if (mine.empty()) return node + " was not drawn";
  // Strict comparisons, so rectangles that only share an edge do not overlap: one spanning 0 to 10
  // and one starting at 10 are apart.
  auto overlap = [](const Seen& a, const Seen& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  // Each drawn part is compared with everything outside the subtree, and the first cover found is
  // reported. Equal order does not count as being over.
  for (const Seen* m : mine)
    for (const Seen& s : seen)
      if (!within(s.path, node) && s.order > m->order && overlap(*m, s))
        return describe(s) + " is drawn over " + describe(*m);
  return "";
}

std::string checkSamePlace(const nlohmann::json& before, const std::string& nodeBefore,
                           const nlohmann::json& after, const std::string& nodeAfter, double tolerance) {
  double a[4], b[4];
  if (!boundsOf(drawnIn(before), nodeBefore, a)) return nodeBefore + " was not drawn in the first dump";
  if (!boundsOf(drawnIn(after), nodeAfter, b)) return nodeAfter + " was not drawn in the second dump";
  double off = 0;
  // The largest shift of any one edge, so a change of size counts like a move: [0, 0, 10, 10]
  // against [3, 0, 13, 10] is 3 px off, and against [0, 0, 15, 10] it is 5.
  for (int i = 0; i < 4; ++i) off = std::max(off, std::abs(a[i] - b[i]));
  if (off <= tolerance) return "";
  std::ostringstream out;
  out << "drawn at [" << a[0] << ", " << a[1] << ", " << a[2] << ", " << a[3] << "], then at [" << b[0]
      << ", " << b[1] << ", " << b[2] << ", " << b[3] << "]: " << off << " px apart (allowed " << tolerance
      << ")";
  return out.str();
}

}  // namespace drawcheck
