#include "platform/sdl/RenderScale.h"

#include <algorithm>
#include <numeric>

namespace platform {

void RenderScale::setEnabled(bool on) {
  enabled_ = on;
  if (!on) scale_ = 1;
  window_.clear();
  framesSinceChange_ = 0;
}

void RenderScale::frameTook(double ms) {
  if (!enabled_) return;
  ++framesSinceChange_;
  window_.push_back(ms);
  if (window_.size() < kWindow) return;
  double mean = std::accumulate(window_.begin(), window_.end(), 0.0) / double(window_.size());
  window_.clear();
  // A tenth over the budget is slack for a frame that the clock catches at a bad moment.
  bool over = mean > budgetMs_ * 1.1;
  if (over && scale_ > kLowest + 1e-3f) {
    // A step up that did not hold: the next try waits longer.
    if (probing_) probeAfter_ = std::min(probeAfter_ * 2, kLongestProbe);
    scale_ = std::max(kLowest, scale_ - kStep);
    probing_ = false;
    framesSinceChange_ = 0;
  } else if (!over && scale_ < 1 && framesSinceChange_ >= probeAfter_) {
    scale_ = std::min(1.0f, scale_ + kStep);
    if (scale_ > 1 - 1e-3f) scale_ = 1;
    probing_ = true;
    framesSinceChange_ = 0;
  } else if (!over && probing_ && framesSinceChange_ >= kWindow * 4) {
    probing_ = false;  // the step up held
    probeAfter_ = kFirstProbe;
  }
}

}  // namespace platform
