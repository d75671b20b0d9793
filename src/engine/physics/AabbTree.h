#pragma once
#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <numeric>
#include <vector>

namespace eng {

// A bounding-volume tree of axis-aligned boxes in N dimensions (2 or 3), each leaf holding a value. A
// leaf keeps a box a little larger than the one it was given (by `margin`), so that a small move
// leaves the tree as it is. Every inner box holds its children's boxes exactly, so a query whose box
// test is monotonic (a box that passes lets every larger box pass) finds every leaf it would find by
// testing all the leaves.
template <int N>
class AabbTree {
 public:
  using Vec = glm::vec<N, float, glm::defaultp>;

  explicit AabbTree(float margin) : margin_(margin) {}

  // Adds a leaf for the box [lo, hi]; returns its id.
  int insert(const Vec& lo, const Vec& hi, uint32_t value) {
    int leaf = allocate();
    Node& n = nodes_[leaf];
    n.lo = lo - margin_;
    n.hi = hi + margin_;
    n.value = value;
    insertLeaf(leaf);
    ++leaves_;
    return leaf;
  }
  void remove(int leaf) {
    removeLeaf(leaf);
    release(leaf);
    --leaves_;
  }
  // Moves the leaf to the box [lo, hi] unless its grown box still holds it.
  void update(int leaf, const Vec& lo, const Vec& hi) {
    Node& n = nodes_[leaf];
    if (all(lessThanEqual(n.lo, lo)) && all(lessThanEqual(hi, n.hi))) return;
    removeLeaf(leaf);
    nodes_[leaf].lo = lo - margin_;
    nodes_[leaf].hi = hi + margin_;
    insertLeaf(leaf);
  }
  void setValue(int leaf, uint32_t value) { nodes_[leaf].value = value; }
  // Gives the leaf the box [lo, hi] where its grown box no longer holds it, leaving the boxes above
  // as they are: call refitAll after a batch of these. Answers whether the leaf's box changed.
  bool resizeLeaf(int leaf, const Vec& lo, const Vec& hi) {
    Node& n = nodes_[leaf];
    if (all(lessThanEqual(n.lo, lo)) && all(lessThanEqual(hi, n.hi))) return false;
    n.lo = lo - margin_;
    n.hi = hi + margin_;
    return true;
  }
  // Makes every inner box hold its children again, children first.
  void refitAll() {
    if (root_ < 0) return;
    std::vector<std::pair<int, bool>> stack;  // node, children done
    stack.push_back({root_, false});
    while (!stack.empty()) {
      auto [id, done] = stack.back();
      stack.pop_back();
      Node& n = nodes_[id];
      if (n.height == 0) continue;
      if (!done) {
        stack.push_back({id, true});
        stack.push_back({n.left, false});
        stack.push_back({n.right, false});
        continue;
      }
      n.lo = glm::min(nodes_[n.left].lo, nodes_[n.right].lo);
      n.hi = glm::max(nodes_[n.left].hi, nodes_[n.right].hi);
    }
  }
  // Drops every leaf.
  void clear() {
    nodes_.clear();
    root_ = free_ = -1;
    leaves_ = 0;
  }
  // Adds a leaf that queries find only after the next rebuild: for filling a tree in bulk.
  int addLoose(const Vec& lo, const Vec& hi, uint32_t value) {
    int leaf = allocate();
    nodes_[leaf].lo = lo - margin_;
    nodes_[leaf].hi = hi + margin_;
    nodes_[leaf].value = value;
    ++leaves_;
    return leaf;
  }
  size_t leafCount() const { return leaves_; }

  // Rebuilds the tree over its leaves, splitting the longest side at the median: after many leaves
  // moved at once, this is faster than moving them one by one and gives a better tree.
  void rebuild() {
    std::vector<int> leaves;
    leaves.reserve(leaves_);
    for (int i = 0; i < static_cast<int>(nodes_.size()); ++i)
      if (nodes_[i].height == 0) leaves.push_back(i);
    // Inner nodes go back to the free list; leaf ids stay as they are.
    free_ = -1;
    for (int i = 0; i < static_cast<int>(nodes_.size()); ++i)
      if (nodes_[i].height != 0) release(i);
    root_ = leaves.empty() ? -1 : build(leaves.data(), leaves.data() + leaves.size());
    if (root_ >= 0) nodes_[root_].parent = -1;
  }

  // Hands visit(value) every leaf whose box, and whose every enclosing box, passes test(lo, hi).
  // visit returns false to stop. Neither may change the tree.
  template <class Test, class Visit>
  void query(Test&& test, Visit&& visit) const {
    if (root_ < 0) return;
    int inlineStack[64];
    std::vector<int> spill;
    int top = 0;
    inlineStack[top++] = root_;
    while (top > 0 || !spill.empty()) {
      int id;
      if (!spill.empty()) {
        id = spill.back();
        spill.pop_back();
      } else {
        id = inlineStack[--top];
      }
      const Node& n = nodes_[id];
      if (!test(n.lo, n.hi)) continue;
      if (n.height == 0) {
        if (!visit(n.value)) return;
        continue;
      }
      for (int child : {n.left, n.right}) {
        if (top < 64)
          inlineStack[top++] = child;
        else
          spill.push_back(child);
      }
    }
  }

 private:
  struct Node {
    Vec lo{0}, hi{0};
    int parent = -1;
    int left = -1, right = -1;
    int height = -1;  // 0 for a leaf; -1 while free (then `parent` links the free list)
    uint32_t value = 0;
  };

  // A size measure whose growth the insertion keeps small: the sum of the sides (half the perimeter
  // in 2D), which rewards short, compact boxes as the surface area does.
  static float measure(const Vec& lo, const Vec& hi) {
    Vec d = hi - lo;
    float s = 0;
    for (int i = 0; i < N; ++i) s += d[i];
    return s;
  }

  int allocate() {
    if (free_ < 0) {
      nodes_.emplace_back();
      nodes_.back().height = 0;
      return static_cast<int>(nodes_.size()) - 1;
    }
    int id = free_;
    free_ = nodes_[id].parent;
    nodes_[id] = Node{};
    nodes_[id].height = 0;
    return id;
  }
  void release(int id) {
    nodes_[id].height = -1;
    nodes_[id].parent = free_;
    free_ = id;
  }

  void refit(int id) {
    while (id >= 0) {
      Node& n = nodes_[id];
      const Node &l = nodes_[n.left], &r = nodes_[n.right];
      n.lo = glm::min(l.lo, r.lo);
      n.hi = glm::max(l.hi, r.hi);
      n.height = 1 + std::max(l.height, r.height);
      id = n.parent;
    }
  }

  void insertLeaf(int leaf) {
    nodes_[leaf].parent = -1;
    if (root_ < 0) {
      root_ = leaf;
      return;
    }
    // Walk down to the sibling whose union with the leaf costs least.
    Vec lo = nodes_[leaf].lo, hi = nodes_[leaf].hi;
    int at = root_;
    while (nodes_[at].height > 0) {
      const Node& n = nodes_[at];
      float area = measure(n.lo, n.hi);
      float combined = measure(glm::min(n.lo, lo), glm::max(n.hi, hi));
      float here = 2 * combined;                // a new parent of this node and the leaf
      float inherited = 2 * (combined - area);  // what every box below pays for growing this one
      auto descend = [&](int child) {
        const Node& c = nodes_[child];
        float grown = measure(glm::min(c.lo, lo), glm::max(c.hi, hi));
        return c.height == 0 ? grown + inherited : grown - measure(c.lo, c.hi) + inherited;
      };
      float toLeft = descend(n.left), toRight = descend(n.right);
      if (here < toLeft && here < toRight) break;
      at = toLeft < toRight ? n.left : n.right;
    }
    int oldParent = nodes_[at].parent;
    int parent = allocate();
    nodes_[parent].parent = oldParent;
    nodes_[parent].left = at;
    nodes_[parent].right = leaf;
    nodes_[at].parent = parent;
    nodes_[leaf].parent = parent;
    if (oldParent < 0) {
      root_ = parent;
    } else if (nodes_[oldParent].left == at) {
      nodes_[oldParent].left = parent;
    } else {
      nodes_[oldParent].right = parent;
    }
    refit(parent);
  }

  void removeLeaf(int leaf) {
    if (leaf == root_) {
      root_ = -1;
      return;
    }
    int parent = nodes_[leaf].parent;
    int grand = nodes_[parent].parent;
    int sibling = nodes_[parent].left == leaf ? nodes_[parent].right : nodes_[parent].left;
    if (grand < 0) {
      root_ = sibling;
      nodes_[sibling].parent = -1;
    } else {
      (nodes_[grand].left == parent ? nodes_[grand].left : nodes_[grand].right) = sibling;
      nodes_[sibling].parent = grand;
      refit(grand);
    }
    release(parent);
  }

  int build(int* first, int* last) {
    if (last - first == 1) return *first;
    Vec lo = nodes_[*first].lo, hi = nodes_[*first].hi;
    for (int* p = first + 1; p != last; ++p) {
      lo = glm::min(lo, nodes_[*p].lo);
      hi = glm::max(hi, nodes_[*p].hi);
    }
    Vec extent = hi - lo;
    int axis = 0;
    for (int i = 1; i < N; ++i)
      if (extent[i] > extent[axis]) axis = i;
    int* mid = first + (last - first) / 2;
    std::nth_element(first, mid, last, [&](int a, int b) {
      return nodes_[a].lo[axis] + nodes_[a].hi[axis] < nodes_[b].lo[axis] + nodes_[b].hi[axis];
    });
    int left = build(first, mid), right = build(mid, last);
    int id = allocate();
    Node& n = nodes_[id];
    n.left = left;
    n.right = right;
    n.lo = glm::min(nodes_[left].lo, nodes_[right].lo);
    n.hi = glm::max(nodes_[left].hi, nodes_[right].hi);
    n.height = 1 + std::max(nodes_[left].height, nodes_[right].height);
    nodes_[left].parent = id;
    nodes_[right].parent = id;
    return id;
  }

  float margin_;
  std::vector<Node> nodes_;
  int root_ = -1;
  int free_ = -1;
  size_t leaves_ = 0;
};

}  // namespace eng
