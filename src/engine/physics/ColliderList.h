#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Types.h"
#include "engine/scene/Node.h"

namespace eng {

// The live colliders of one kind in the order they were enabled, each with its cached world data
// (T::Cache) and layer bit kept here, side by side, so that a query walks one flat array.
//
// Keeping the caches current means reading each collider's node matrix and fields, scattered over
// the heap: that costs more than the query itself, so it is done once per frame (sync), for a
// single collider when it is asked directly (current), and never for a cache that is still good.
//
// Removal leaves a hole that is squeezed out later, never while a query walks the list, so a query
// callback may enable or disable colliders safely. T keeps its index in `listSlot_` (-1: not listed)
// and provides `bool cacheHolds(const Cache&, const glm::mat4& world) const`,
// `void buildCache(Cache&, const glm::mat4& world) const` and `static bool built(const Cache&)`.
template <class T>
class ColliderList {
 public:
  using Cache = typename T::Cache;

  void add(T& c) {
    if (c.listSlot_ >= 0) return;
    c.listSlot_ = static_cast<int>(items_.size());
    items_.push_back({&c, &c.node(), layerBit(c.node().layer())});
  }
  void remove(T& c) {
    if (c.listSlot_ < 0) return;
    items_[c.listSlot_] = {};
    c.listSlot_ = -1;
    ++holes_;
    if (walkers_ == 0 && holes_ * 2 > items_.size()) compact();
  }
  static bool listed(const T& c) { return c.listSlot_ >= 0; }

  // Entries in enable order; an entry may be null (a removed collider).
  size_t size() const { return items_.size(); }
  T* at(size_t i) const { return items_[i].item; }
  uint32_t layerBitAt(size_t i) const { return items_[i].layerBit; }
  size_t liveCount() const { return items_.size() - holes_; }

  // Entry i's cache as of its last check (built now if it never was).
  const Cache& snapshot(size_t i) {
    Entry& e = items_[i];
    if (!T::built(e.cache)) refresh(e);
    return e.cache;
  }
  // Entry i's cache, checked against its node's transform, its layer and its fields first.
  const Cache& current(size_t i) {
    refresh(items_[i]);
    return items_[i].cache;
  }
  const Cache& currentOf(const T& c) { return current(static_cast<size_t>(c.listSlot_)); }

  // Brings every cache up to date, unless that was done in this frame already.
  void syncFor(int64_t frame) {
    if (frame == syncedFrame_) return;
    for (Entry& e : items_)
      if (e.item) refresh(e);
    syncedFrame_ = frame;
  }
  // Makes the next syncFor check every cache again.
  void requireSync() { syncedFrame_ = -1; }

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
    const Node* node = nullptr;
    uint32_t layerBit = 0;
    Cache cache{};  // starts out not built
  };

  void refresh(Entry& e) {
    const glm::mat4& world = e.node->localToWorld();
    if (!e.item->cacheHolds(e.cache, world)) e.item->buildCache(e.cache, world);
    e.layerBit = layerBit(e.node->layer());
  }

  void compact() {
    size_t w = 0;
    for (Entry& e : items_)
      if (e.item) {
        e.item->listSlot_ = static_cast<int>(w);
        items_[w++] = e;
      }
    items_.resize(w);
    holes_ = 0;
  }

  std::vector<Entry> items_;
  size_t holes_ = 0;
  int walkers_ = 0;
  int64_t syncedFrame_ = -1;
};

}  // namespace eng
