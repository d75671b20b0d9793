#pragma once

namespace app {
// The dollhouse program: parses the command line, plays in a window or headless, returns the exit code.
int run(int argc, char** argv);
}  // namespace app
