/*
 * Two mouths hook into the `onEatFood` event of the `Vessel` on their own node when they start;
 * without a `Vessel` they log a warning and do nothing more. `DragonMouth` answers a feeding at
 * once with a sound and a pooled smoke object, while `DragonMouthDB` starts an animation and
 * leaves the sound to a delayed routine.
 */
#include "props/DragonMouth.h"

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Register.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/NodePool.h"
#include "foundation/RoutineUtils.h"
#include "props/PlayAnimRandomTime.h"
#include "scenes/MyGlobal.h"
#include "vessels/ActiveScene.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(DragonMouth)
ENG_REGISTER_COMPONENT(DragonMouthDB)

void DragonMouth::onStart() {
  Vessel* mouth = getComponent<Vessel>();
  if (!mouth) {
    runtime().log().warning(node().name() + " is a mouth on no container");
    return;
  }
  mouth->onEatFood.add(*this, [this](Goods*) {
    eng::Runtime& rt = runtime();
    AudioManager::Instance(rt).PlaySound(SoundType::CEEat);
    auto smoke = MyGlobal::Instance(rt).Smoke_Food();
    // Without a smoke prefab the sound has still been played; only the puff is left out.
    if (!smoke) return;
    glm::vec3 at = node().position();
    // The collider's centre replaces x and y only; z stays the node's, which keeps the smoke at
    // the mouth's depth.
    if (auto* coll = getComponent<eng::Collider2D>()) at = glm::vec3(glm::vec2(coll->bounds().center), at.z);
    MoveToActiveScene(NodePool::Instance(rt).CreateObject(*smoke, at));
  });
}

void DragonMouthDB::describe(eng::FieldTable<DragonMouthDB>& t) {
  t.field("playAnimRandom", &DragonMouthDB::playAnimRandom)
      .field("eatAnimName", &DragonMouthDB::eatAnimName)
      .field("delayTime", &DragonMouthDB::delayTime);
}

void DragonMouthDB::onStart() {
  Vessel* mouth = getComponent<Vessel>();
  if (!mouth) {
    runtime().log().warning(node().name() + " is a mouth on no container");
    return;
  }
  mouth->onEatFood.add(*this, [this](Goods*) {
    if (PlayAnimRandomTime* anim = playAnimRandom.live()) anim->PlayDBAminNamed(eatAnimName);
    eng::Runtime& rt = runtime();
    // The delayed call captures the runtime and not the mouth, so it touches no member that may be
    // gone by then.
    RoutineUtils::StartRoutine_z(
        rt, DelayToInvoke::DelayToInvokeDo([&rt] { AudioManager::Instance(rt).PlaySound(SoundType::CEEat); },
                                           delayTime));
  });
}

}  // namespace game
