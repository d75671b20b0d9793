/*
 * Pours a drink into empty cups for as long as the kettle is held. TouchItem's down and up events
 * lead to StartPour and StopPour, which switch the stream picture, the tilt animation and the
 * stream's area on and off together. Between them the AddWater routine compares two looks at that
 * area, half a second apart, and fills the cups found in both. The routine never ends by itself
 * while the area exists, so StopPour has to stop it.
 */
#include "items/Kettle.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenAnimation.h"
#include "input/TouchItem.h"
#include "items/Cup.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(Kettle)

void Kettle::describe(eng::FieldTable<Kettle>& t) {
  t.field("waterName", &Kettle::waterName)
      .field("foodEnums", &Kettle::foodEnums)
      .field("effect", &Kettle::effect)
      .field("water_Coll", &Kettle::water_Coll)
      .field("canAddWater", &Kettle::canAddWater);
}

void Kettle::onStart() {
  if (!effect.get()) effect = node().findDeep("Waterdrops");
  if (!water_Coll.get())
    if (eng::Node* area = node().find("WaterColl")) water_Coll = area->getComponent<eng::Collider2D>();
  // Picture and area start switched off, so nothing pours until the first touch.
  if (eng::Collider2D* area = water_Coll.get()) area->setEnabled(false);
  ShowStream(false);
  if (TouchItem* item = node().getComponent<TouchItem>()) {
    item->MyOnTouchDown.add(*this, [this] { StartPour(); });
    item->MyOnTouchUp.add(*this, [this] { StopPour(); });
  }
}

void Kettle::ShowStream(bool show) {
  if (eng::Node* stream = effect.get()) stream->setActive(show);
}

void Kettle::StartPour() {
  pouring_ = true;
  if (eng::Collider2D* area = water_Coll.get()) area->setEnabled(true);
  ShowStream(true);
  if (auto* tilt = node().getComponentInChildren<eng::TweenAnimation>()) tilt->Restart();
  // A second StartPour without a StopPour between them would otherwise leave two routines filling
  // cups side by side.
  stopRoutine(addWater_);
  addWater_ = startRoutine(AddWater());
}

void Kettle::StopPour() {
  pouring_ = false;
  ShowStream(false);
  if (auto* tilt = node().getComponentInChildren<eng::TweenAnimation>()) tilt->PlayBackwards();
  // Stopping the routine also drops the look in progress: a kettle released after 0.4 s has filled
  // nothing.
  stopRoutine(addWater_);
  addWater_ = {};
  if (eng::Collider2D* area = water_Coll.get()) area->setEnabled(false);
}

// Every half second: what is under the stream now and still there half a second later is poured into.
eng::Routine Kettle::AddWater() {
  HitSth& hits = HitSth::Instance(runtime());
  while (true) {
    eng::Collider2D* area = water_Coll.get();
    if (!area) co_return;
    // References rather than plain pointers, because a collider can be destroyed during the wait.
    std::vector<eng::Ref<eng::BoxCollider>> under;
    for (eng::BoxCollider* c : hits._HitSthOnDrag(area->bounds(), foodEnums)) under.emplace_back(c);
    canAddWater = !under.empty();
    co_await eng::WaitSeconds{kCheckSeconds};
    // Both cases go back to the top, where a missing area ends the routine and an empty look is
    // simply taken again.
    if (!canAddWater || !(area = water_Coll.get())) continue;
    const std::vector<eng::BoxCollider*> still = hits._HitSthOnDrag(area->bounds(), foodEnums);
    for (const eng::Ref<eng::BoxCollider>& ref : under) {
      eng::BoxCollider* c = ref.live();
      // A cup there from the start fills at 0.5 s. One that slides in at 0.2 s is first seen at
      // 0.5 s and fills at 1.0 s if it stays.
      if (!c || std::find(still.begin(), still.end(), c) == still.end()) continue;
      Cup* cup = c->node().getComponent<Cup>();
      // Full cups are passed over, so a cup left under the stream is filled once and the sound
      // plays once. A cup with no child for this drink stays empty.
      if (!cup || !cup->isEmpty || !cup->DrinkChild(waterName)) continue;
      AudioManager::Instance(runtime()).PlaySound(SoundType::addCoffee);
      cup->SetFull(waterName);
      // SetFull changes only the picture; the flag has to follow, or the next round would pour
      // again.
      cup->ChangeCupState(false);
    }
  }
}

}  // namespace game
