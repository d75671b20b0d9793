/*
 * Builds one 64 by 64 white texture whose alpha falls off from the centre, wraps it in a sprite,
 * and hands that same sprite to every caller.
 */
#include "engine/particles/SoftDot.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

std::shared_ptr<const Sprite> makeSoftDot() {
  constexpr int kSize = 64;
  auto texture = std::make_shared<Texture2D>(kSize, kSize);
  texture->name = "particle soft dot";
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Samples pixel centres, so d runs symmetrically from -0.984 to 0.984.
      glm::vec2 d = (glm::vec2(x, y) + 0.5f) / (kSize / 2.0f) - 1.0f;
      // Without the clamp, a corner's r2 of about 1.94 would give alpha 0.88 instead of 0.
      float r2 = std::min(1.0f, glm::dot(d, d));
      float a = (1 - r2) * (1 - r2);  // soft all the way out, no visible rim
      texture->setPixel(x, y, Texture2D::toPixel(Color(1, 1, 1, a)));
    }
  return Sprite::ofTexture(std::move(texture));
}

}  // namespace

const std::shared_ptr<const Sprite>& softDotSprite() {
  static const std::shared_ptr<const Sprite> dot = makeSoftDot();
  return dot;
}

}  // namespace eng
