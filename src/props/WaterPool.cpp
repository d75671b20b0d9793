/*
 * Opens and closes a tap by scaling two nodes, the water along y and the pool as a whole, along
 * with a running-water sound. Toggle flips isOpenWater and starts the tweens: on opening the pool
 * waits for the water to finish, on closing the water vanishes at once and the pool shrinks. The
 * sound follows isOpenWater and also stops while the component is disabled. sourceItem holds the
 * playing sound between calls.
 */
#include "props/WaterPool.h"

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "input/MyCollButton.h"

namespace game {

ENG_REGISTER_COMPONENT(WaterPool)

void WaterPool::describe(eng::FieldTable<WaterPool>& t) {
  t.field("water", &WaterPool::water)
      .field("pool", &WaterPool::pool)
      .field("isOpenWater", &WaterPool::isOpenWater)
      .field("startPoolScale", &WaterPool::startPoolScale)
      .method("Toggle", &WaterPool::Toggle);
}

void WaterPool::onStart() {
  if (!water.live() && node().children().size() > 0) water = node().child(0);
  if (!pool.live() && node().children().size() > 1) pool = node().child(1);
  if (!water.live() || !pool.live()) runtime().log().warning(node().name() + " needs its water and its pool");
  // Read before the scale is overwritten below, since it is the size the pool grows from and
  // shrinks to.
  if (eng::Node* p = pool.live()) startPoolScale = p->localScale();
  eng::Node* w = water.live();
  eng::Node* p = pool.live();
  if (w) w->setLocalScale(isOpenWater ? glm::vec3(1) : glm::vec3(1, 0, 1));
  if (p) p->setLocalScale(isOpenWater ? glm::vec3(1) : glm::vec3(0));
  if (isOpenWater) StartSound();
  if (MyCollButton* button = getComponent<MyCollButton>())
    button->OnMouseClick.add(*this, [this] { Toggle(); });
  else
    runtime().log().warning(node().name() + " has no button to turn its water");
}

void WaterPool::onEnable() {
  // Before onStart has run, the sound is left to onStart, which starts it after setting up the
  // nodes.
  if (hasStarted() && isOpenWater) StartSound();
}

void WaterPool::onDisable() { StopSound(); }

void WaterPool::Toggle() {
  // Tweens from the previous toggle are ended first, so they do not work against the new ones on
  // the same scales.
  pool_Tween.kill();
  water_Tween.kill();
  isOpenWater = !isOpenWater;
  eng::Node* w = water.live();
  eng::Node* p = pool.live();
  if (!w || !p) return;
  eng::Ref<eng::Node> poolRef(p);
  if (isOpenWater) {
    StartSound();
    water_Tween =
        runtime().tweens().scaleYTo(*w, 1, kPourSeconds).setTarget(*this).onComplete([this, poolRef] {
          eng::Node* pl = poolRef.live();
          if (!pl) return;
          // A hidden pool jumps to its start size and grows from there: with a start scale of 0.3
          // it goes 0, 0.3, then smoothly to 1.
          if (pl->localScale() == glm::vec3(0)) pl->setLocalScale(startPoolScale);
          pool_Tween = runtime().tweens().scaleTo(*pl, glm::vec3(1), kSpreadSeconds).setTarget(*this);
        });
  } else {
    StopSound();
    w->setLocalScale({1, 0, 1});
    pool_Tween =
        runtime().tweens().scaleTo(*p, startPoolScale, kSpreadSeconds).setTarget(*this).onComplete([poolRef] {
          // The shrink ends at startPoolScale, so the pool is hidden by a final step to zero.
          if (eng::Node* pl = poolRef.live()) pl->setLocalScale(glm::vec3(0));
        });
  }
}

void WaterPool::StartSound() {
  AudioSourceItem* held = sourceItem.get();
  // Keeps a second call from starting the sound again while it is held.
  if (held && held->audioname == SoundTypeName(SoundType::waterPool)) return;
  sourceItem = AudioManager::Instance(runtime()).PlaySound(SoundType::waterPool, true);
}

void WaterPool::StopSound() {
  AudioSourceItem* held = sourceItem.get();
  // The name is checked so that an item now carrying another sound is not stopped.
  if (held && held->audioname == SoundTypeName(SoundType::waterPool))
    if (AudioManager* audio = AudioManager::Existing(runtime())) audio->StopSound(held);
  sourceItem.reset();
}

}  // namespace game
