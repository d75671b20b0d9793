#pragma once
#include <optional>

#include "app/Invariants.h"

namespace eng {
class Runtime;
}

namespace app {

// "prop-state": the floor shown keeps its props' looks in step with what they say they are:
// - a cart on rails stays between the rail's ends (and on the line between them, for a straight rail);
// - sliding doors at rest stand at their open or their closed places, as they say, with the inside
//   shown exactly while they are open;
// - a row of lights that is not switching shows every light exactly when it says it is lit;
// - a tap animation is deaf to taps only while its tap animation plays;
// - a picture switcher shows exactly one of its pictures.
std::optional<InvariantBreak> PropStates(eng::Runtime& rt);

}  // namespace app
