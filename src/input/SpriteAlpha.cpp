/*
 * Moves alpha up or down by frame time, turning round at the limits, and writes it each frame to
 * an image or, failing that, a sprite. The colour is set to white with that alpha, replacing any
 * tint.
 */
#include "input/SpriteAlpha.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

ENG_REGISTER_COMPONENT(SpriteAlpha)

void SpriteAlpha::describe(eng::FieldTable<SpriteAlpha>& t) {
  t.field("Logo", &SpriteAlpha::Logo)
      .field("alpha", &SpriteAlpha::alpha)
      .field("Speed", &SpriteAlpha::Speed)
      .field("change", &SpriteAlpha::change);
}

void SpriteAlpha::onUpdate() {
  if (alpha >= 1)
    change = true;
  else if (alpha <= kLow)
    change = false;
  float step = Speed * runtime().time().deltaTime;
  // Clamping lands exactly on a limit, which the next frame's test needs to turn round: 0.31 less
  // 0.016 becomes 0.3.
  alpha = std::clamp(alpha + (change ? -step : step), kLow, 1.0f);
  if (!Logo.live()) Logo = getComponent<eng::Image>();
  if (eng::Image* logo = Logo.live())
    logo->color = {1, 1, 1, alpha};
  else if (auto* sprite = getComponent<eng::SpriteRenderer>())
    sprite->color = {1, 1, 1, alpha};  // a glow drawn in the scene rather than on a panel
}

}  // namespace game
