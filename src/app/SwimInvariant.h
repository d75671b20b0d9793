#pragma once
#include <optional>

#include "app/Invariants.h"

namespace eng {
class Runtime;
}

namespace app {

// "fish-in-water": every decorative fish of the floor shown stays inside its tank's range rectangle,
// allowing for its bob above the last point it swam to.
std::optional<InvariantBreak> FishInWater(eng::Runtime& rt);

}  // namespace app
