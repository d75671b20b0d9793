/*
 * Maps a tween's progress to an eased share. Most families are written once as an "in" curve, and
 * the out and inOut templates mirror or halve it; sine and bounce have some direct forms. ease
 * clamps both ends first, so the helpers it calls see progress strictly between 0 and 1.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // the usual overshoot: about 10% past the end

// Four parabolas of equal steepness that meet at height 1. As n is d squared, the first reaches 1
// at t = 1 / d; the later ones dip to 0.75, 0.9375 and 0.984375 between touches.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The out and in-out forms of a family follow from its in form.
template <class In>
float out(In in, float t) {
  // The curve turned by half a circle: inQuad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
  return 1 - in(1 - t);
}
template <class In>
float inOut(In in, float t) {
  // Each half runs the whole in curve at double speed and half height: inQuad gives 0.125 at 0.25
  // and 0.875 at 0.75.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
float inQuint(float t) { return t * t * t * t * t; }
// The power alone would give about 0.001 at 0.
float inExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
// max keeps rounding from handing sqrt a negative number.
float inCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Negative until t passes about 0.63, with a low of about -0.1 near 0.42.
float inBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float inBackInOut(float t) {  // in-out back uses a larger overshoot so that each half overshoots alike
  // This dips to about -0.2, which inOut halves to about -0.1.
  constexpr float s = kBack * 1.525f;
  return t * t * ((s + 1) * t - s);
}
float inElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The sine repeats every 0.3 of t and its phase makes the formula reach 1 at t = 1.
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float inBounce(float t) { return 1 - outBounce(1 - t); }

}  // namespace

float ease(Ease curve, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (curve) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return inSine(t);
    case Ease::OutSine:
      // Equals out(inSine, t) without the detour.
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return inQuad(t);
    case Ease::Unset:
    case Ease::OutQuad:
      return out(inQuad, t);
    case Ease::InOutQuad:
      return inOut(inQuad, t);
    case Ease::InCubic:
      return inCubic(t);
    case Ease::OutCubic:
      return out(inCubic, t);
    case Ease::InOutCubic:
      return inOut(inCubic, t);
    case Ease::InQuart:
      return inQuart(t);
    case Ease::OutQuart:
      return out(inQuart, t);
    case Ease::InOutQuart:
      return inOut(inQuart, t);
    case Ease::InQuint:
      return inQuint(t);
    case Ease::OutQuint:
      return out(inQuint, t);
    case Ease::InOutQuint:
      return inOut(inQuint, t);
    case Ease::InExpo:
      return inExpo(t);
    case Ease::OutExpo:
      return out(inExpo, t);
    case Ease::InOutExpo:
      return inOut(inExpo, t);
    case Ease::InCirc:
      return inCirc(t);
    case Ease::OutCirc:
      return out(inCirc, t);
    case Ease::InOutCirc:
      return inOut(inCirc, t);
    case Ease::InElastic:
      return inElastic(t);
    case Ease::OutElastic:
      return out(inElastic, t);
    case Ease::InOutElastic:
      return inOut(inElastic, t);
    case Ease::InBack:
      return inBack(t);
    case Ease::OutBack:
      return out(inBack, t);
    case Ease::InOutBack:
      return inOut(inBackInOut, t);
    case Ease::InBounce:
      return inBounce(t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return inOut(inBounce, t);
  }
  // Reached only by a value outside the enum, which then moves linearly.
  return t;
}

}  // namespace eng
