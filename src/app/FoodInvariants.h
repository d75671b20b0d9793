#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Invariants.h"
#include "engine/core/Ref.h"

namespace eng {
class Runtime;
}
namespace game {
class Food;
}

namespace app {

// Food is never used up or lost: a food the floor placed is never destroyed, never rests shrunk away,
// and a stack shows exactly its pieces (none, with its box and top part as they started, once cleared).
class FoodInvariants {
 public:
  // `foods`: the started food items of the live tree, this check.
  std::optional<InvariantBreak> check(eng::Runtime& rt, const std::vector<game::Food*>& foods);

 private:
  struct Seen {
    eng::Ref<game::Food> food;
    std::string path;
  };
  std::unordered_map<uint64_t, Seen> seen_;  // floor food ever seen, by object id
};

}  // namespace app
