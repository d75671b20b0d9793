/*
 * Ties a particle system and a sound to an item's touch events. Start remembers the particles'
 * emission rates and sets them to 0; a touch down restores them, the one over distance a frame
 * late, and a touch up zeroes them again and stops the sound. The link to the running sound is
 * kept in sourceItem between the two.
 */
#include "props/Spa_DragShowEffect.h"

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/RoutineUtils.h"
#include "vessels/Goods.h"

namespace game {

ENG_REGISTER_COMPONENT(Spa_DragShowEffect)

void Spa_DragShowEffect::describe(eng::FieldTable<Spa_DragShowEffect>& t) {
  t.field("part", &Spa_DragShowEffect::part)
      .field("playSound", &Spa_DragShowEffect::playSound)
      .field("goods", &Spa_DragShowEffect::goods);
}

void Spa_DragShowEffect::onStart() {
  if (!part.live()) part = node().getComponentInChildren<eng::ParticleSystem>(true);
  if (!goods.live()) goods = getComponent<Goods>();
  eng::ParticleSystem* particles = part.live();
  Goods* item = goods.live();
  // Returning here leaves the touch events unhooked, so neither handler runs for an item that is
  // incomplete at start.
  if (!particles || !item) {
    runtime().log().warning(node().name() + " needs its particles and to be an item");
    return;
  }
  // The rates have to be saved before they are zeroed; the other way round Held would restore
  // zeros.
  rateOverTime = particles->rateOverTime;
  rateOverDistance = particles->rateOverDistance;
  particles->rateOverTime = 0;
  particles->rateOverDistance = 0;
  item->MyOnTouchDown.add(*this, [this] { Held(); });
  item->MyOnTouchUp.add(*this, [this] { Released(); });
}

void Spa_DragShowEffect::Held() {
  if (playSound != SoundType::none) sourceItem = AudioManager::Instance(runtime()).PlaySound(playSound, true);
  eng::ParticleSystem* particles = part.live();
  if (!particles) return;
  particles->rateOverTime = rateOverTime;
  particles->play();
  // The trail by distance starts a frame later, so the jump to the finger leaves no streak.
  eng::Ref<Spa_DragShowEffect> self(this);
  // This routine is not started on the component, so the component may be gone when it fires;
  // hence the weak reference and the fresh checks. A touch released within that frame finds IsHeld
  // false and leaves the distance rate at 0.
  RoutineUtils::StartRoutine_z(runtime(),
                               DelayToInvoke::DelayToInvokeFrame(
                                   [self] {
                                     Spa_DragShowEffect* effect = self.live();
                                     if (!effect || !effect->goods.live() || !effect->goods->IsHeld()) return;
                                     if (eng::ParticleSystem* p = effect->part.live())
                                       p->rateOverDistance = effect->rateOverDistance;
                                   },
                                   1));
}

void Spa_DragShowEffect::Released() {
  if (eng::ParticleSystem* particles = part.live()) {
    particles->rateOverTime = 0;
    particles->rateOverDistance = 0;
  }
  AudioSourceItem* held = sourceItem.get();
  // Stops the sound only while the source still carries the name of playSound, so a source that
  // has since moved on to another sound is left alone.
  if (held && held->audioname == SoundTypeName(playSound))
    if (AudioManager* audio = AudioManager::Existing(runtime())) audio->StopSound(held);
  sourceItem.reset();
}

}  // namespace game
