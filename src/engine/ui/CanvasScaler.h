#pragma once
#include <glm/glm.hpp>

#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {

// Sizes its canvas for a reference screen: UI is authored in reference pixels and grows or shrinks with
// the real screen. matchWidthOrHeight blends which side is kept: 0 keeps the reference width across the
// screen, 1 the reference height, between them a blend on a log scale (so 0.5 treats a screen twice as
// wide and half as high as the reference as the same size).
class CanvasScaler : public Component {
  ENG_COMPONENT(CanvasScaler, Component)
 public:
  glm::vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;

  static void describe(FieldTable<CanvasScaler>& t);

  // Screen pixels per canvas unit for a screen (or camera viewport) of this many pixels.
  float scaleFactorFor(glm::vec2 screenPixels) const;
};

}  // namespace eng
