#pragma once
#include <chrono>
#include <optional>

#include "platform/Backend.h"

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

  std::string_view name() const override { return "headless"; }
  void attach(eng::Runtime&) override {}
  bool pollEvents(eng::Runtime&) override { return true; }
  float nextFrameDelta() override;
  std::optional<double> lastRenderMs() const override { return std::nullopt; }
  ScreenshotProvider* screenshots() override { return nullptr; }

 private:
  using Clock = std::chrono::steady_clock;
  Options options_;
  std::optional<Clock::time_point> nextFrameAt_;
};

}  // namespace platform
