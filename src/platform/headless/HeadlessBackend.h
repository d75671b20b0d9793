#pragma once
#include <chrono>
#include <memory>
#include <optional>

#include "platform/Backend.h"
#include "platform/ScreenshotProvider.h"

namespace platform {

// No window and no sound device: every frame is 1/60 s of game time, so a script replays the same
// way each run. With realTime pacing it also waits out each frame on the wall clock, for runs that stand
// in for the window.
class HeadlessBackend : public Backend {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  struct Options {
    bool realTime = false;  // pace frames at 60 Hz on the wall clock
  };

  explicit HeadlessBackend(Options options) : options_(options) {}

  ~HeadlessBackend() override;

  std::string_view name() const override { return "headless"; }
  void attach(eng::Runtime& runtime) override;
  void detach(eng::Runtime& runtime) override;
  bool pollEvents(eng::Runtime&) override { return true; }
  float nextFrameDelta() override;
  std::optional<double> lastRenderMs() const override { return std::nullopt; }
  // Pictures through SDL's offscreen driver, started by the first screenshot.
  ScreenshotProvider* screenshots() override { return screenshots_.get(); }

 private:
  using Clock = std::chrono::steady_clock;
  Options options_;
  std::unique_ptr<ScreenshotProvider> screenshots_;
  std::optional<Clock::time_point> nextFrameAt_;
};

}  // namespace platform
