/*
 * Sprinkles while the can is held and raises onHitIn for things that stay under the spray.
 * TouchItem's events call StartPour and StopPour, which switch the sound, the spray, its area and
 * the tipping together. Meanwhile the AddWater routine looks at the area, waits half a second,
 * looks again and reports what was there both times. What a watered thing does about it is left to
 * the listeners of onHitIn.
 */
#include "items/Topple.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/RoutineHandleCodec.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "input/TouchItem.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(Topple)

void Topple::describe(eng::FieldTable<Topple>& t) {
  t.field("DragRotate_Z", &Topple::DragRotate_Z)
      .field("hitEnum", &Topple::hitEnum)
      .field("onHitIn", &Topple::onHitIn)
      .field("effect", &Topple::effect)
      .field("toHit_Coll", &Topple::toHit_Coll)
      .field("canAddWater", &Topple::canAddWater)
      .field("rotate_Tween", &Topple::rotate_Tween)
      .field("hitColls", &Topple::hitColls)
      .field("sourceItem", &Topple::sourceItem);
}

void Topple::onStart() {
  if (!effect.get())
    if (auto* spray = node().getComponentInChildren<eng::ParticleSystem>(true)) effect = &spray->node();
  // The spray and its area stay off until the first StartPour.
  if (eng::Node* spray = effect.get()) spray->setActive(false);
  if (!toHit_Coll.get())
    if (eng::Node* area = node().find("HitColl")) toHit_Coll = area->getComponent<eng::Collider2D>();
  if (eng::Collider2D* area = toHit_Coll.get()) area->setEnabled(false);
  if (TouchItem* item = node().getComponent<TouchItem>()) {
    item->MyOnTouchDown.add(*this, [this] { StartPour(); });
    item->MyOnTouchUp.add(*this, [this] { StopPour(); });
  }
}

// The spray's parent tips, so that the spray turns with the can's spout.
void Topple::Tip(float z) {
  // A quick release can come before the 0.2 s tip is done; killing that tween lets the can turn
  // back from the angle it has reached.
  rotate_Tween.kill();
  eng::Node* spray = effect.get();
  if (spray && spray->parent())
    rotate_Tween = runtime().tweens().localRotateTo(*spray->parent(), {0, 0, z}, kTipSeconds);
}

void Topple::StartPour() {
  // The returned item is kept, since StopPour needs it to end this particular sound.
  sourceItem = AudioManager::Instance(runtime()).PlaySound(SoundType::dropWater, true);
  if (eng::Collider2D* area = toHit_Coll.get()) area->setEnabled(true);
  if (eng::Node* spray = effect.get()) spray->setActive(true);
  Tip(DragRotate_Z);
  // Clears a routine left by an earlier StartPour, so each thing is not reported twice per round.
  stopRoutine(addWater_);
  addWater_ = startRoutine(AddWater());
}

void Topple::StopPour() {
  // The item is stopped only if it still exists and still carries this sound; if it now has
  // another name, that sound is left playing.
  if (AudioSourceItem* patter = sourceItem.live(); patter && patter->audioname == "dropWater")
    AudioManager::Instance(runtime()).StopSound(patter);
  sourceItem.reset();
  if (eng::Node* spray = effect.get()) spray->setActive(false);
  Tip(0);
  stopRoutine(addWater_);
  // The handle is cleared together with the routine, so it does not go on naming one that was
  // stopped.
  addWater_ = {};
  if (eng::Collider2D* area = toHit_Coll.get()) area->setEnabled(false);
}

eng::Routine Topple::AddWater() {
  HitSth& hits = HitSth::Instance(runtime());
  while (true) {
    eng::Collider2D* area = toHit_Coll.get();
    if (!area) co_return;
    // The list is rebuilt on each round, so a thing that has left the spray must be seen afresh
    // before it counts again.
    hitColls.clear();
    std::string names;
    for (eng::BoxCollider* c : hits._HitSthOnDrag(area->bounds(), hitEnum)) {
      hitColls.emplace_back(c);
      names += c->node().name() + " ";
    }
    runtime().log().debug(names + "加肥料");
    canAddWater = true;
    co_await eng::WaitSeconds{kCheckSeconds};
    // The area is fetched again because it may have gone during the wait.
    if (!(area = toHit_Coll.get())) co_return;
    const std::vector<eng::BoxCollider*> still = hits._HitSthOnDrag(area->bounds(), hitEnum);
    // The loop walks a copy, because hitColls is a public member and a listener's code could
    // change it during the calls.
    const std::vector<eng::Ref<eng::BoxCollider>> watered = hitColls;
    for (const eng::Ref<eng::BoxCollider>& ref : watered)
      if (eng::BoxCollider* c = ref.live(); c && std::find(still.begin(), still.end(), c) != still.end())
        onHitIn(c);
  }
}

}  // namespace game
