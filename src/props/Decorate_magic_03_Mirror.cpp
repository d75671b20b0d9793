/*
 * Shows the next face of a list on each tap by swapping the sprite and animating its alpha. A tap
 * starts a fade-in and a delayed routine that fades the face out; fadeTween and fadeOut_ hold
 * these two, so that the next tap can cancel both.
 */
#include "props/Decorate_magic_03_Mirror.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/RoutineUtils.h"
#include "props/FadeSprite.h"

namespace game {

ENG_REGISTER_COMPONENT(Decorate_magic_03_Mirror)

void Decorate_magic_03_Mirror::describe(eng::FieldTable<Decorate_magic_03_Mirror>& t) {
  t.field("sprs", &Decorate_magic_03_Mirror::sprs)
      .field("SR", &Decorate_magic_03_Mirror::SR)
      .field("nowIndex", &Decorate_magic_03_Mirror::nowIndex)
      .method("ShowNext", &Decorate_magic_03_Mirror::ShowNext);
}

void Decorate_magic_03_Mirror::onStart() {
  MyCollButton::onStart();
  if (!SR.live()) SR = node().getComponentInChildren<eng::SpriteRenderer>();
  if (eng::SpriteRenderer* face = SR.live()) face->color.w = 0;
  OnMouseClick.add(*this, [this] { ShowNext(); });
}

void Decorate_magic_03_Mirror::ShowNext() {
  eng::SpriteRenderer* face = SR.live();
  // The check for an empty list also keeps the modulo below from dividing by zero.
  if (!face || sprs.empty()) return;
  // Steps before showing: with three sprites and nowIndex 0, taps show 1, 2, then 0.
  nowIndex = (nowIndex + 1) % int(sprs.size());
  face->sprite = sprs[size_t(nowIndex)];
  // Without this, a second tap at 3 seconds would lose its face at 5, when the first tap's delay
  // ends.
  RoutineUtils::StopRoutine_z(runtime(), fadeOut_);
  // The old fade would otherwise keep writing the same alpha as the new one.
  fadeTween.kill();
  fadeTween = FadeSprite(*face, 1, kFadeInSeconds);
  eng::Ref<Decorate_magic_03_Mirror> self(this);
  fadeOut_ = RoutineUtils::StartRoutine_z(runtime(), DelayToInvoke::DelayToInvokeDo(
                                                         [self] {
                                                           // The mirror may be gone when the delay ends, so it
                                                           // is reached through a ref and checked.
                                                           Decorate_magic_03_Mirror* mirror = self.live();
                                                           if (!mirror) return;
                                                           if (eng::SpriteRenderer* f = mirror->SR.live())
                                                             mirror->fadeTween =
                                                                 FadeSprite(*f, 0, kFadeOutSeconds);
                                                         },
                                                         kShowSeconds));
}

}  // namespace game
