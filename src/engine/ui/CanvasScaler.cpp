/*
 * Turns a screen size into pixels per canvas unit by blending the logarithms of the width and
 * height ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace eng {

ENG_REGISTER_COMPONENT(CanvasScaler)

void CanvasScaler::describe(FieldTable<CanvasScaler>& t) {
  t.field("referenceResolution", &CanvasScaler::referenceResolution)
      .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::scaleFactorFor(glm::vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float byWidth = std::log2(screen.x / referenceResolution.x);
  float byHeight = std::log2(screen.y / referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With match 0.5, a 3840x1080 screen gives logs 1 and 0, blended to 0.5, so about 1.41.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace eng
