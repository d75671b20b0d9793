#pragma once
#include <memory>

namespace eng {

struct Sprite;

// The picture a particle system without a sprite draws: a white dot whose opacity fades smoothly from
// its centre to its edge. Made once and never changed, so every system and runtime can share it.
const std::shared_ptr<const Sprite>& softDotSprite();

}  // namespace eng
