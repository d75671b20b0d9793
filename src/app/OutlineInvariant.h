#pragma once
#include <optional>

#include "app/Invariants.h"

namespace eng {
class Runtime;
}

namespace app {

// "outline-look": on the floor shown, a furniture's outline shows exactly while the catalog is open,
// and in the colour of its state: yellow under a finger, red on the tray, white placed.
std::optional<InvariantBreak> OutlineLooks(eng::Runtime& rt);

}  // namespace app
