#include "app/App.h"

namespace app {
int run(int, char**) { return 0; }  // replaced by the harness
}  // namespace app
