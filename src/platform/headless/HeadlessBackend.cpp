#include "platform/headless/HeadlessBackend.h"

#include <thread>

#include "platform/sdl/OffscreenScreenshots.h"

namespace platform {

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::attach(eng::Runtime& runtime) {
  screenshots_ = std::make_unique<OffscreenScreenshots>(runtime);
}

void HeadlessBackend::detach(eng::Runtime&) { screenshots_.reset(); }

float HeadlessBackend::nextFrameDelta() {
  if (options_.realTime) {
    // Frame deadlines follow a fixed grid, so short sleeps that overshoot do not add up to drift.
    auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    auto now = Clock::now();
    if (!nextFrameAt_ || now - *nextFrameAt_ > frame * 4) nextFrameAt_ = now;  // start, or after a stall
    std::this_thread::sleep_until(*nextFrameAt_);
    *nextFrameAt_ += frame;
  }
  return kFrameSeconds;
}

}  // namespace platform
