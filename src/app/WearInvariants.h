#pragma once
#include <optional>
#include <vector>

#include "app/Invariants.h"

namespace game {
class Goods;
}  // namespace game

namespace app {

// "wearable-look": a piece of headwear shows its worn picture exactly while it is on a head and its loose
// picture otherwise, and is never pickable by both of its boxes at once; a head's list of worn kinds is
// the kinds of the pieces on it (a plain item counting as a hat), each of them naming that head. The
// goods are the started items of the active tree.
std::optional<InvariantBreak> WearableLooks(const std::vector<game::Goods*>& goods);

}  // namespace app
