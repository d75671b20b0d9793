#pragma once
#include "engine/tween/Tween.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

// Fades a picture's opacity to `alpha`; the tween dies with the picture.
eng::TweenHandle FadeSprite(eng::SpriteRenderer& sprite, float alpha, float duration);

}  // namespace game
