#pragma once

namespace game {

// A catalog entry that knows whether the press on it has dragged its furniture out into the room.
class IDragOutEntry {
 public:
  virtual ~IDragOutEntry() = default;
  virtual bool IsDragOut() const = 0;
};

}  // namespace game
