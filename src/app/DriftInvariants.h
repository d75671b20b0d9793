#pragma once
#include <optional>

#include "app/Invariants.h"

namespace eng {
class Runtime;
}

namespace app {

// "fish-swims-on": every touch-pool fish of the floor shown that no finger holds is swimming, or waiting
// to swim again after being let go; a fish that stopped for good would stay wherever a child left it.
std::optional<InvariantBreak> FishSwimOn(eng::Runtime& rt);

// "layer-follows-camera": every sliding background layer of the floor shown that follows the camera
// stands where the camera's place puts it, so it never drifts away over visits and pans.
std::optional<InvariantBreak> LayersFollowCamera(eng::Runtime& rt);

}  // namespace app
