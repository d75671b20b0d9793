/*
 * Starts a tween on the alpha of a sprite's colour, from its current value to the given one.
 */
#include "props/FadeSprite.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace game {

eng::TweenHandle FadeSprite(eng::SpriteRenderer& sprite, float alpha, float duration) {
  // Both callbacks hold a `Ref`, not the sprite itself, so each can check that it still exists.
  eng::Ref<eng::SpriteRenderer> ref(&sprite);
  return sprite.runtime()
      .tweens()
      .tweenTo<float>([ref] { return ref.get() ? ref.get()->color.w : 0.f; },
                      [ref](float a) {
                        if (eng::SpriteRenderer* s = ref.get()) s->color.w = a;
                      },
                      alpha, duration)
      .setTarget(sprite);
}

}  // namespace game
