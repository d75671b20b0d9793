#pragma once
#include "engine/core/Types.h"

namespace eng {

// A component whose colour a tween can drive (a sprite, a text). The tween-animation component's Fade
// and Color kinds animate the first component of this kind on their node.
class TweenColorTarget {
 public:
  virtual ~TweenColorTarget() = default;
  virtual Color tweenColor() const = 0;
  virtual void setTweenColor(const Color& color) = 0;
};

}  // namespace eng
