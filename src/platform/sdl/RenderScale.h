#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Chooses the share of the window's resolution a frame is drawn at, from how long frames take: when
// they run over their budget (a slow machine, a software rasteriser) the scale steps down, never below
// kLowest; when they keep up it steps back up now and then to see whether the machine copes, and at 1
// the frame is drawn straight into the window. A step up that runs over again makes the next try wait
// twice as long. Pure: fed frame times, so it is testable without a clock.
class RenderScale {
 public:
  static constexpr float kLowest = 0.6f;
  static constexpr float kStep = 0.1f;
  static constexpr size_t kWindow = 30;         // frames averaged before a decision
  static constexpr uint64_t kFirstProbe = 300;  // frames at a lowered scale before trying a step up
  static constexpr uint64_t kLongestProbe = 3600;

  explicit RenderScale(double budgetMs = 1000.0 / 60.0, bool enabled = true)
      : budgetMs_(budgetMs), enabled_(enabled) {}

  float scale() const { return scale_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // One frame's time from the start of drawing to the shown picture.
  void frameTook(double ms);

 private:
  double budgetMs_;
  bool enabled_;
  float scale_ = 1;
  std::vector<double> window_;
  uint64_t framesSinceChange_ = 0;
  uint64_t probeAfter_ = kFirstProbe;
  bool probing_ = false;  // the last change was a step up
};

}  // namespace platform
