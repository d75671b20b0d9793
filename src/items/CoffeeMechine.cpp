/*
 * Supplies the moving parts for the filling sequence that CupFiller runs. The base class decides
 * when to pour and calls back here: Stream gives it the node to stretch, OnStreamStart lowers the
 * lever and plays the sound, and OnRest raises the lever again. The lever tween is kept in the
 * base's tween_bar, so the base can kill it as well.
 */
#include "items/CoffeeMechine.h"

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace game {

ENG_REGISTER_COMPONENT(CoffeeMechine)

void CoffeeMechine::describe(eng::FieldTable<CoffeeMechine>& t) {
  t.field("soundType", &CoffeeMechine::soundType)
      .field("bar", &CoffeeMechine::bar)
      .field("coffee", &CoffeeMechine::coffee);
}

eng::Node* CoffeeMechine::Stream() {
  // Looked up on first use, because the base onStart already asks for the stream through
  // HideStream.
  if (!coffee.get()) coffee = node().findDeep("coffee");
  return coffee.get();
}

void CoffeeMechine::onStart() {
  if (!bar.get()) bar = node().findDeep("bar");
  CupFiller::onStart();
}

void CoffeeMechine::OnStreamStart() {
  if (eng::Node* lever = bar.get())
    tween_bar = runtime().tweens().localRotateTo(*lever, {0, 0, kLeverAngle}, kLeverSeconds);
  AudioManager::Instance(runtime()).PlaySound(soundType);
}

void CoffeeMechine::OnRest() {
  if (eng::Node* lever = bar.get()) {
    // A lever still on its way down must be stopped first, or two tweens would turn it at once.
    tween_bar.kill();
    tween_bar = runtime().tweens().localRotateTo(*lever, {0, 0, 0}, kLeverSeconds);
  }
}

}  // namespace game
