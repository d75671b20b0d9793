#include "app/Interrupt.h"

#include <atomic>
#include <csignal>

namespace app {

namespace {
// A signal handler can only reach a flag with static storage; it is set once and only read by the
// frame loop.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onSignal(int) { interrupted.store(true); }
}  // namespace

void catchInterrupts() {
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
}

bool interruptRequested() { return interrupted.load(); }

}  // namespace app
