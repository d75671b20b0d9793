#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

// Identifies one added listener, for removal.
struct ListenerToken {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(ListenerToken, ListenerToken) = default;
};

// A list of listeners called in the order they were added. A raise calls exactly the listeners that
// were registered when it began: listeners added during a raise wait for the next one, and a listener
// removed during a raise is still called in it (the snapshot rule). A listener bound to an owner is
// skipped, and dropped, once the owner is destroyed.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerToken add(Listener fn) { return addEntry(std::move(fn), {}, false); }
  ListenerToken add(const Object& owner, Listener fn) {
    return addEntry(std::move(fn), Ref<Object>(const_cast<Object*>(&owner)), true);
  }
  // Removes the listener; returns whether it was present.
  bool remove(ListenerToken token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if ((*it)->token == token) {
        entries_.erase(it);
        return true;
      }
    return false;
  }
  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void invoke(Args... args) {
    if (entries_.empty()) return;
    dropDeadOwners();
    auto snapshot = entries_;  // shared entries: cheap to copy, safe against changes during the raise
    for (const auto& e : snapshot) {
      if (e->bound && !e->owner.live()) continue;
      e->fn(args...);
    }
  }
  void operator()(Args... args) { invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    Listener fn;
    Ref<Object> owner;
    bool bound = false;
    ListenerToken token;
  };

  ListenerToken addEntry(Listener fn, Ref<Object> owner, bool bound) {
    auto e = std::make_shared<Entry>();
    e->fn = std::move(fn);
    e->owner = owner;
    e->bound = bound;
    e->token = ListenerToken{++lastToken_};
    entries_.push_back(e);
    return e->token;
  }
  void dropDeadOwners() {
    std::erase_if(entries_, [](const auto& e) { return e->bound && !e->owner.live(); });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  uint64_t lastToken_ = 0;
};

}  // namespace eng
