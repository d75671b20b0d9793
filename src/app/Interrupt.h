#pragma once

namespace app {

// Ctrl-C and SIGTERM end the run the way closing the window does: the frame loop stops, the quit
// lifecycle runs and the exit dump is written.
void catchInterrupts();
bool interruptRequested();

}  // namespace app
