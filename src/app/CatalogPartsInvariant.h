#pragma once
#include <optional>

#include "app/Invariants.h"

namespace eng {
class Runtime;
}

namespace app {

// "hung-outfits-kept": outside the catalog, every placed furniture of the floor shown that has hangers
// is in the saved record with the outfits it shows now, so a restart finds them as they were.
std::optional<InvariantBreak> HungOutfitsKept(eng::Runtime& rt);

}  // namespace app
