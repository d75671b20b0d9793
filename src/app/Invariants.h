#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class Runtime;
}

namespace app {

// One broken invariant: its short stable name ("item-in-one-place", "vessel-count", "finger-count",
// "finite-transform", "item-in-floor", "orphan-node", "save-parses", "shown-scene-whole",
// "character-in-one-place", "effect-ends", "start-button-ready", "clock-quiet", "sound-switch",
// "prop-look", "shade-opacity", "day-night-in-step", "furniture-in-one-place", "outfit-in-one-place",
// "wearable-look", "food-kept", "stack-shown", "cup-drink", "photos-capped", "painting-bounded",
// "door-mark-after-switch", "guide-hand-after-the-end", "outline-look", "furnishing-on-a-floor",
// "fish-swims-on", "layer-follows-camera", "fish-in-water", "catalog-piece-one-carrier",
// "hung-outfits-kept", "prop-state"), the dump path of the node it concerns (empty when no node is
// concerned) and what was seen.
struct InvariantBreak {
  std::string invariant;
  std::string nodePath;
  std::string detail;
};

// Checks the game's invariants on a runtime after each frame. Some invariants span frames (an item may
// be between places only for a bounded time; the saved record is parsed only when it changed), so a
// checker keeps a little state per item; use one checker for one runtime, frame after frame.
class InvariantChecker {
 public:
  InvariantChecker();
  ~InvariantChecker();
  InvariantChecker(const InvariantChecker&) = delete;
  InvariantChecker& operator=(const InvariantChecker&) = delete;

  // The first broken invariant on the runtime now, or nullopt.
  std::optional<InvariantBreak> check(eng::Runtime& rt);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace app
