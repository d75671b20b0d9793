#pragma once
#include <optional>

#include "app/Invariants.h"

namespace eng {
class Runtime;
}

namespace app {

// "furnishing-on-a-floor": furniture mode is on only while the catalog is open on a floor that is
// shown, never in the building nor carried into the next scene.
std::optional<InvariantBreak> FurnishingOnAFloor(eng::Runtime& rt);

}  // namespace app
