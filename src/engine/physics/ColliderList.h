#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Types.h"
#include "engine/physics/AabbTree.h"
#include "engine/scene/Node.h"

namespace eng {

// The live colliders of one kind in the order they were enabled, each with its cached world data
// (T::Cache) and layer bit kept here, side by side, and a tree over their world boxes that queries
// search instead of walking the list.
//
// Keeping the caches current means reading each collider's node matrix and fields, scattered over
// the heap: that costs more than a query, so only colliders marked stale are read again (newly
// listed ones, those whose node or an ancestor moved or changed layer, those whose fields changed,
// all of them after requireSync), by the first query that follows (prepare), or one at a time when a
// collider is asked directly (current). Below a scene root that only moved, an entry's tree box moves
// with it and the entry is read when a query tests it (shiftRoot).
//
// Removal leaves a hole that is squeezed out later, never while a query walks the list, so a query
// callback may enable or disable colliders safely. T keeps its index in `listSlot_` (-1: not listed)
// and provides `bool cacheHolds(const Cache&, const glm::mat4& world) const`,
// `void buildCache(Cache&, const glm::mat4& world) const`, `bool fieldsHold(const Cache&) const`,
// `static bool built(const Cache&)` and `static constexpr int kDimensions` (of Cache::lo and hi).
template <class T>
class ColliderList {
 public:
  using Cache = typename T::Cache;
  using Tree = AabbTree<T::kDimensions>;
  using Vec = typename Tree::Vec;

  void add(T& c) {
    if (c.listSlot_ >= 0) return;
    c.listSlot_ = static_cast<int>(items_.size());
    items_.push_back({&c, &c.node(), layerBit(c.node().layer())});
    ++c.node().listedColliders_;
    markStale(items_.size() - 1);
  }
  void remove(T& c) {
    if (c.listSlot_ < 0) return;
    Entry& e = items_[c.listSlot_];
    unindex(e);
    --e.node->listedColliders_;
    e = {};
    c.listSlot_ = -1;
    ++holes_;
    if (walkers_ == 0 && holes_ * 2 > items_.size()) compact();
  }
  static bool listed(const T& c) { return c.listSlot_ >= 0; }
  static int slotOf(const T& c) { return c.listSlot_; }

  // Entries in enable order; an entry may be null (a removed collider).
  size_t size() const { return items_.size(); }
  T* at(size_t i) const { return items_[i].item; }
  uint32_t layerBitAt(size_t i) const { return items_[i].layerBit; }
  size_t liveCount() const { return items_.size() - holes_; }

  // Entry i's cache as of its last reading (read now if it never was, or if its root moved since).
  const Cache& snapshot(size_t i) {
    Entry& e = items_[i];
    if (!T::built(e.cache) || e.shifts > 0) refresh(e);
    return e.cache;
  }
  // Entry i's cache, checked against its node's transform, its layer and its fields first.
  const Cache& current(size_t i) {
    refresh(items_[i]);
    return items_[i].cache;
  }
  const Cache& currentOf(const T& c) { return current(static_cast<size_t>(c.listSlot_)); }

  // Marks entry i to be read again by the next prepare.
  void markStale(size_t i) {
    Entry& e = items_[i];
    if (e.stale || !e.item) return;
    e.stale = true;
    stale_.push_back(static_cast<uint32_t>(i));
  }
  // Makes the next prepare read every entry again.
  void requireSync() {
    for (size_t i = 0; i < items_.size(); ++i) markStale(i);
  }
  // Counts the readings of entries: a reading after a move was noted saw the move already.
  uint64_t readCount() const { return reads_; }
  // The scene root `root` moved by `by` (world units) and nothing else changed in its world matrix;
  // every entry below it read before `readBefore` moves by as much. Such an entry's tree leaf follows
  // its box moved (grown for the rounding of the move), and the entry itself is read again only when a
  // query comes to test it: a moved floor costs one pass over this list instead of reading every
  // collider's node and shape. Entries read since are read again as ever.
  void shiftRoot(const Node* root, const Vec& by, uint64_t readBefore) {
    bool refit = false;
    for (size_t i = 0; i < items_.size(); ++i) {
      Entry& e = items_[i];
      if (!e.item || e.root != root || e.stale) continue;
      if (e.readAt > readBefore || e.shifts >= kMaxShifts) {
        markStale(i);
        continue;
      }
      e.shift += by;
      ++e.shifts;
      if (e.leaf < 0) continue;
      // Plain float arithmetic, branch-free: this runs for every collider of a moved floor.
      Vec lo, hi;
      bool inRange = true;
      for (int d = 0; d < T::kDimensions; ++d) {
        float slack = (std::max(std::fabs(e.cache.lo[d]), std::fabs(e.cache.hi[d])) + std::fabs(e.shift[d])) *
                      kShiftSlack;
        lo[d] = e.cache.lo[d] + e.shift[d] - slack;
        hi[d] = e.cache.hi[d] + e.shift[d] + slack;
        inRange &= (std::fabs(lo[d]) < kFarAway) & (std::fabs(hi[d]) < kFarAway);
      }
      if (!inRange) {
        markStale(i);
        continue;
      }
      refit |= tree_.resizeLeaf(e.leaf, lo, hi);
    }
    if (refit) tree_.refitAll();
  }
  // Marks the entries whose own fields (not their node's) changed since they were read: the one
  // reading that nothing reports, made once a frame.
  void checkFields() {
    for (size_t i = 0; i < items_.size(); ++i) {
      const Entry& e = items_[i];
      if (e.item && !e.stale && T::built(e.cache) && !e.item->fieldsHold(e.cache)) markStale(i);
    }
  }
  // Reads the stale entries again and brings the tree up to date with them.
  void prepare() {
    if (stale_.empty()) return;
    // Many at once (the first query, a moved floor): set the leaves' boxes in place and refit the
    // tree in one pass, rather than take each leaf out and put it back.
    bool many = stale_.size() > 16 && stale_.size() * 4 > liveCount();
    bool refit = false;
    std::vector<uint32_t> unplaced;
    for (uint32_t i : stale_) {
      Entry& e = items_[i];
      if (!e.item || !e.stale) continue;
      e.stale = false;
      if (!read(e, !many) || !e.indexable) continue;
      if (e.leaf < 0)
        unplaced.push_back(i);
      else
        refit |= tree_.resizeLeaf(e.leaf, e.cache.lo, e.cache.hi);
    }
    stale_.clear();
    // A floor's worth of new colliders is built into a balanced tree at once.
    if (unplaced.size() > 16 && unplaced.size() * 4 > liveCount()) {
      for (uint32_t i : unplaced) items_[i].leaf = tree_.addLoose(items_[i].cache.lo, items_[i].cache.hi, i);
      tree_.rebuild();
      return;
    }
    if (refit) tree_.refitAll();
    for (uint32_t i : unplaced) items_[i].leaf = tree_.insert(items_[i].cache.lo, items_[i].cache.hi, i);
  }
  // True once nothing waits to be read: the caches and the tree hold the present.
  bool prepared() const { return stale_.empty(); }

  // Whether queries search the tree (the default) or walk the whole list, the plain way that the
  // tree's answers are checked against. The tree is kept up to date either way.
  void setIndexed(bool on) { indexed_ = on; }
  bool indexed() const { return indexed_; }

  // Hands visit(i) every entry whose (grown) box passes test(lo, hi), a test that a larger box never
  // fails, in no particular order; until visit returns false. Call prepare first; needs the tree.
  template <class Test, class Visit>
  void search(Test&& test, Visit&& visit) const {
    for (uint32_t i : outside_)
      if (items_[i].item && !visit(size_t(i))) return;
    tree_.query(test, [&](uint32_t i) { return visit(size_t(i)); });
  }

  // Held by a query for the length of its walk.
  class Walk {
   public:
    explicit Walk(ColliderList& list) : list_(list) { ++list_.walkers_; }
    ~Walk() {
      if (--list_.walkers_ == 0 && list_.holes_ * 2 > list_.items_.size()) list_.compact();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    ColliderList& list_;
  };

 private:
  struct Entry {
    T* item = nullptr;  // not owned: a collider removes itself in onDisable, before it is deleted
    Node* node = nullptr;
    uint32_t layerBit = 0;
    Cache cache{};               // starts out not built
    int leaf = -1;               // in the tree, when indexed
    bool indexable = false;      // its box is finite (others are kept in outside_, tested by every search)
    bool outside = false;        // listed in outside_
    bool stale = false;          // listed in stale_
    uint8_t shifts = 0;          // root moves since the last reading (see shiftRoot)
    Vec shift{0};                // by how much in all
    const Node* root = nullptr;  // the scene root above the node at the last reading
    uint64_t readAt = 0;
  };

  static bool finite(const Vec& v) {
    for (int i = 0; i < T::kDimensions; ++i)
      if (!std::isfinite(v[i])) return false;
    return true;
  }

  void refresh(Entry& e) { read(e, true); }

  // Reads the entry's node and fields; with `place`, moves its tree leaf to the new box at once.
  // Answers whether the cache was built again.
  bool read(Entry& e, bool place) {
    const glm::mat4& world = e.node->localToWorld();
    e.layerBit = layerBit(e.node->layer());
    e.readAt = ++reads_;
    e.shift = Vec(0);
    e.shifts = 0;
    e.root = e.node;
    while (e.root->parent()) e.root = e.root->parent();
    if (T::built(e.cache) && e.item->cacheHolds(e.cache, world)) return false;
    e.item->buildCache(e.cache, world);
    e.indexable = finite(e.cache.lo) && finite(e.cache.hi);
    size_t i = static_cast<size_t>(&e - items_.data());
    if (!e.indexable) {
      if (e.leaf >= 0) tree_.remove(e.leaf);
      e.leaf = -1;
      if (!e.outside) outside_.push_back(static_cast<uint32_t>(i));
      e.outside = true;
      return true;
    }
    if (e.outside) dropOutside(i);
    if (!place) return true;
    if (e.leaf >= 0)
      tree_.update(e.leaf, e.cache.lo, e.cache.hi);
    else
      e.leaf = tree_.insert(e.cache.lo, e.cache.hi, static_cast<uint32_t>(i));
    return true;
  }

  void unindex(Entry& e) {
    if (e.leaf >= 0) tree_.remove(e.leaf);
    e.leaf = -1;
    if (e.outside) dropOutside(static_cast<size_t>(&e - items_.data()));
  }
  void dropOutside(size_t i) {
    outside_.erase(std::find(outside_.begin(), outside_.end(), static_cast<uint32_t>(i)));
    items_[i].outside = false;
  }

  void compact() {
    size_t w = 0;
    outside_.clear();
    stale_.clear();
    for (Entry& e : items_)
      if (e.item) {
        e.item->listSlot_ = static_cast<int>(w);
        if (e.leaf >= 0) tree_.setValue(e.leaf, static_cast<uint32_t>(w));
        if (e.outside) outside_.push_back(static_cast<uint32_t>(w));
        if (e.stale) stale_.push_back(static_cast<uint32_t>(w));
        items_[w++] = e;
      }
    items_.resize(w);
    holes_ = 0;
  }

  std::vector<Entry> items_;
  std::vector<uint32_t> stale_;
  std::vector<uint32_t> outside_;
  Tree tree_{kTreeMargin};
  size_t holes_ = 0;
  int walkers_ = 0;
  bool indexed_ = true;
  uint64_t reads_ = 0;

  // A shifted box is grown by this share of its coordinates: the world matrices made again after a
  // move round differently from the old box plus the move, by a few units in the last place.
  static constexpr float kShiftSlack = 1e-5f;
  // After this many moves an entry is read again anyway, so that the rounding never adds up.
  static constexpr int kMaxShifts = 32;
  // Boxes moved this far are read again instead (and never overflow).
  static constexpr float kFarAway = 1e30f;

  // How far (world units) a collider may move before its leaf moves in the tree.
  static constexpr float kTreeMargin = 0.05f;
};

}  // namespace eng
