/*
 * Idles on one animation and breaks it with a single play of another. At start it either runs a
 * timed routine or hooks a button, not both, and each leads to PlayDBAmin. That stores its choice
 * in lastAnimName, by which the completion handler knows when to fire onAnimBackPlay and return to
 * the idle animation.
 */
#include "props/PlayAnimRandomTime.h"

#include <random>

#include "audio/AudioManager.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/RoutineUtils.h"
#include "input/MyCollButton.h"

namespace game {

ENG_REGISTER_COMPONENT(PlayAnimRandomTime)

void PlayAnimRandomTime::describe(eng::FieldTable<PlayAnimRandomTime>& t) {
  t.field("startAnimName", &PlayAnimRandomTime::startAnimName)
      .field("lastAnimName", &PlayAnimRandomTime::lastAnimName)
      .field("animNames", &PlayAnimRandomTime::animNames)
      .field("randomPlay", &PlayAnimRandomTime::randomPlay)
      .field("delayTime1", &PlayAnimRandomTime::delayTime1)
      .field("delayTime2", &PlayAnimRandomTime::delayTime2)
      .field("loopsTimes", &PlayAnimRandomTime::loopsTimes)
      .field("UAC", &PlayAnimRandomTime::UAC)
      .field("onTargetAnimPlay", &PlayAnimRandomTime::onTargetAnimPlay)
      .field("onAnimBackPlay", &PlayAnimRandomTime::onAnimBackPlay)
      .field("playSoundType", &PlayAnimRandomTime::playSoundType)
      .field("soundDely", &PlayAnimRandomTime::soundDely)
      .method("PlayDBAmin", &PlayAnimRandomTime::PlayDBAmin);
}

void PlayAnimRandomTime::onStart() {
  if (!UAC.live()) UAC = node().getComponentInChildren<eng::Armature>();
  eng::Armature* anim = UAC.live();
  if (!anim) {
    runtime().log().warning(node().name() + " has no animation to play");
    return;
  }
  if (startAnimName.empty()) startAnimName = anim->lastAnimationName();
  anim->play(startAnimName, 0);
  anim->onComplete.add(*this, [this](const std::string& name) {
    // The second test keeps the idle animation from restarting itself and firing the event when it
    // is also the last one chosen.
    if (name != lastAnimName || name == startAnimName) return;
    onAnimBackPlay.invoke();
    if (eng::Armature* a = UAC.live()) a->play(startAnimName, 0);
  });
  if (randomPlay) {
    startRoutine(RandomPlays());
  } else {
    MyCollButton* button = getComponent<MyCollButton>();
    if (!button) button = &node().addComponent<MyCollButton>();
    button->OnMouseClick.add(*this, [this] { PlayDBAmin(); });
  }
}

eng::Routine PlayAnimRandomTime::RandomPlays() {
  // A negative loopsTimes never ends, 0 gives no turns and 3 gives three. A turn counts even if
  // PlayDBAmin declines to play.
  for (int done = 0; loopsTimes < 0 || done < loopsTimes; ++done) {
    // The distribution needs its lower bound first, so the two delays may be set in either order:
    // 7 and 4 still draw between 4 and 7.
    std::uniform_real_distribution<float> wait(std::min(delayTime1, delayTime2),
                                               std::max(delayTime1, delayTime2));
    co_await eng::WaitSeconds{wait(runtime().random())};
    PlayDBAmin();
  }
}

void PlayAnimRandomTime::PlayDBAmin() {
  eng::Armature* anim = UAC.live();
  // While another animation is the armature's last one, the call is dropped before any sound or
  // event.
  if (!anim || animNames.empty() || anim->lastAnimationName() != startAnimName) return;
  if (playSoundType != SoundType::none) {
    SoundType sound = playSoundType;
    eng::Runtime& rt = runtime();
    RoutineUtils::StartRoutine_z(
        rt, DelayToInvoke::DelayToInvokeDo([&rt, sound] { AudioManager::Instance(rt).PlaySound(sound); },
                                           soundDely));
  }
  onTargetAnimPlay.invoke();
  // The draw covers the whole list, so the same animation can come up twice running.
  std::uniform_int_distribution<size_t> pick(0, animNames.size() - 1);
  lastAnimName = animNames[pick(runtime().random())];
  anim->fadeIn(lastAnimName, kFadeSeconds, 1);
}

// Skips the idling check, the sound and onTargetAnimPlay. Setting lastAnimName still matters:
// without it the completion handler would not take the creature back to idling.
void PlayAnimRandomTime::PlayDBAminNamed(const std::string& name) {
  eng::Armature* anim = UAC.live();
  if (!anim) return;
  lastAnimName = name;
  anim->play(name, 1);
}

}  // namespace game
