/*
 * Blinks by swapping the sprite of one renderer in an endless routine started by onEnable.
 */
#include "characters/EyeBlink.h"

#include <random>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(EyeBlink)

void EyeBlink::describe(eng::FieldTable<EyeBlink>& t) {
  t.field("eye_SR", &EyeBlink::eye_SR)
      .field("closeEye_Spr", &EyeBlink::closeEye_Spr)
      .field("openEye_Spr", &EyeBlink::openEye_Spr)
      .field("isInited", &EyeBlink::isInited);
}

void EyeBlink::Show(const std::string& picture) {
  if (eng::SpriteRenderer* eye = eye_SR.get()) eye->sprite = picture;
}

void EyeBlink::onEnable() {
  if (!eye_SR.get()) eye_SR = node().getComponent<eng::SpriteRenderer>();
  // The open picture is read only once. Reading it on a later enable could pick up the closed
  // picture if the eye was switched off in the middle of a blink.
  if (!isInited) {
    if (eng::SpriteRenderer* eye = eye_SR.get()) openEye_Spr = eye->sprite;
    isInited = true;
  }
  Show(openEye_Spr);
  startRoutine(Blink());
}

eng::Routine EyeBlink::Blink() {
  std::mt19937& random = runtime().random();
  for (;;) {
    // One draw in four gives 0 and skips the wait.
    if (std::uniform_int_distribution<int>(0, 3)(random) != 0)
      co_await eng::WaitSeconds{std::uniform_real_distribution<float>(2.f, 4.f)(random)};
    Show(closeEye_Spr);
    co_await eng::WaitSeconds{kClosedSeconds};
    Show(openEye_Spr);
    // Keeps the eye open briefly even when the next wait is skipped, so two blinks in a row stay
    // distinct.
    co_await eng::WaitSeconds{kClosedSeconds};
  }
}

}  // namespace game
