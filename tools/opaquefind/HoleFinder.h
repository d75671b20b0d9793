#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/sdl/SvgRaster.h"

namespace opaquefind {

// Rectangles (x, y, w, h in the image's pixels) that together hold every pixel of the image whose alpha
// is below 255: the holes of a picture that is otherwise opaque. Nearby see-through pixels share one
// rectangle, and rectangles are joined, the cheapest join first, until at most maxHoles are left: a
// renderer cuts what lies behind an opaque picture into pieces around each hole.
std::vector<glm::ivec4> findHoles(const platform::ArgbImage& image, int maxHoles);

}  // namespace opaquefind
