#include "input/HoldPress.h"

#include <algorithm>

namespace game {

namespace {
// Frames of 1/60 s add up to a hair under a whole second count; this much short still counts as there.
constexpr double kTimeSlack = 1e-4;
}  // namespace

void HoldPress::Press(int finger) {
  if (finger_ >= 0 || finger < 0) return;
  finger_ = finger;
  held_ = 0;
  fired_ = false;
}

void HoldPress::Over(int finger, bool over) {
  if (finger == finger_ && !over) finger_ = -1;
}

bool HoldPress::Advance(float seconds) {
  if (finger_ < 0 || fired_) return false;
  held_ += seconds;
  if (held_ + kTimeSlack < holdSeconds_) return false;
  fired_ = true;
  return true;
}

bool HoldPress::Release(int finger) {
  if (finger != finger_) return false;
  finger_ = -1;
  return !fired_;
}

float HoldPress::Progress() const {
  if (finger_ < 0) return 0;
  return static_cast<float>(std::clamp(held_ / holdSeconds_, 0.0, 1.0));
}

}  // namespace game
