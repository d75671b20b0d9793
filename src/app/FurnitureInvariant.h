#pragma once
#include <optional>

#include "app/Invariants.h"

namespace eng {
class Runtime;
}

namespace app {

// "furniture-in-one-place": every furniture of the floor shown is placed (in exactly one site list of
// the floor), floating on the tray, or under a finger; one shrinking away to be deleted is none of these.
std::optional<InvariantBreak> FurniturePlaces(eng::Runtime& rt);

}  // namespace app
