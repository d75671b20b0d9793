#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Invariants.h"

namespace eng {
class Runtime;
}

namespace app {

// Dressing never loses or copies an outfit: every outfit is worn by one dressable thing (a character, a
// mannequin, a hanger, a rack, a rack's preview in the hand) or lies about as one loose piece, so while
// the dressable things stay the same, how many of each outfit there are stays the same from check to
// check. Things coming or going (a scene loaded, a doll waking up with its start outfit) start the
// count afresh.
class OutfitLedger {
 public:
  // "outfit-in-one-place" when an outfit appeared or vanished since the last check.
  std::optional<InvariantBreak> check(eng::Runtime& rt);

 private:
  std::vector<uint64_t> holders_;  // the dressable things of the last check, and whether they were awake
  std::map<std::string, int> counts_;
  bool counted_ = false;
};

}  // namespace app
