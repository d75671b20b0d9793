/*
 * Fades a logo in and out once and then fires animFinished for whoever waits on it. PlayAnim
 * starts the Play routine, which drives the tweens and its own waits side by side; the waits, not
 * the tweens, decide when the next step comes.
 */
#include "scenes/VelinoAnim.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace game {

ENG_REGISTER_COMPONENT(VelinoAnim)

void VelinoAnim::describe(eng::FieldTable<VelinoAnim>& t) {
  t.field("logo", &VelinoAnim::logo)
      .field("fadeSeconds", &VelinoAnim::fadeSeconds)
      .field("holdSeconds", &VelinoAnim::holdSeconds)
      .field("animFinished", &VelinoAnim::animFinished);
}

void VelinoAnim::onCreate() {
  if (eng::SpriteRenderer* picture = logo.get()) picture->node().setActive(false);
}

void VelinoAnim::SetAlpha(float alpha) {
  if (eng::SpriteRenderer* picture = logo.get()) picture->color.w = alpha;
}

void VelinoAnim::PlayAnim() {
  if (played_) return;
  played_ = true;
  startRoutine(Play());
}

eng::Routine VelinoAnim::Play() {
  eng::Runtime& rt = runtime();
  if (eng::SpriteRenderer* picture = logo.get()) {
    // Made transparent before it is shown, so the logo does not flash at full strength.
    SetAlpha(0);
    picture->node().setActive(true);
    eng::Ref<VelinoAnim> self(this);
    rt.tweens()
        .tweenValue(0, 1, fadeSeconds,
                    [self](float a) {
                      if (VelinoAnim* me = self.live()) me->SetAlpha(a);
                    })
        .setTarget(*this);
    // Covers the fade in and the hold: 0.3 + 0.6 = 0.9 s by default, with the end at about 1.2 s.
    co_await eng::WaitSeconds{fadeSeconds + holdSeconds};
    rt.tweens()
        .tweenValue(1, 0, fadeSeconds,
                    [self](float a) {
                      if (VelinoAnim* me = self.live()) me->SetAlpha(a);
                    })
        .setTarget(*this);
    co_await eng::WaitSeconds{fadeSeconds};
    if (eng::SpriteRenderer* shown = logo.get()) shown->node().setActive(false);
  }
  // Also reached at once when there is no logo, so listeners are not left waiting.
  animFinished.invoke();
}

}  // namespace game
