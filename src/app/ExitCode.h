#pragma once

namespace app {

// What the dollhouse program returns; scripts and CI rely on these values.
enum ExitCode : int {
  kExitDone = 0,
  kExitGameFailed = 1,       // an exception escaped the game, or its files could not be written
  kExitBadInput = 2,         // bad arguments, a bad or missing script, an unknown scene
  kExitTargetMissing = 3,    // a script step's target was not there when the step ran
  kExitInvariantBroken = 4,  // a monkey run found the game in a state it must never be in
};

}  // namespace app
