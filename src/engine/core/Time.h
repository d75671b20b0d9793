#pragma once
#include <cstdint>

namespace eng {

// The clock the game reads. Scaled values follow timeScale; unscaled ones follow the real frame time.
struct Time {
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;      // real seconds since start
  float deltaTime = 0;          // scaled seconds of the current frame
  float unscaledDeltaTime = 0;  // real seconds of the current frame
  float timeScale = 1;
  int64_t frameCount = 0;  // frames begun so far; the first frame is 1

  void advance(float realDelta) {
    unscaledDeltaTime = realDelta;
    deltaTime = realDelta * timeScale;
    unscaledTime += realDelta;
    time += deltaTime;
    ++frameCount;
  }
};

}  // namespace eng
