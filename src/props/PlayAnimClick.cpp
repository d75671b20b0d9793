/*
 * Two components that play animations on a tap or touch. The first picks a name from a list, fades
 * it in and schedules a random sound apart from the prop itself. The second plays one animation in
 * alternating directions: Play clears isPlayDone and flips isForword, and the completion handler
 * sets isPlayDone again so that the next touch counts.
 */
#include "props/PlayAnimClick.h"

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
#include "input/TouchItem.h"

namespace game {

ENG_REGISTER_COMPONENT(PlayAnimRandom_Click)
ENG_REGISTER_COMPONENT(PlayDBAnimFB)

void PlayAnimRandom_Click::describe(eng::FieldTable<PlayAnimRandom_Click>& t) {
  t.field("animNames", &PlayAnimRandom_Click::animNames)
      .field("isPlayInOrder", &PlayAnimRandom_Click::isPlayInOrder)
      .field("nowPlayIndex", &PlayAnimRandom_Click::nowPlayIndex)
      .field("soundType", &PlayAnimRandom_Click::soundType)
      .field("delayAudio", &PlayAnimRandom_Click::delayAudio)
      .field("UAC", &PlayAnimRandom_Click::UAC)
      .field("onTargetAnimPlay", &PlayAnimRandom_Click::onTargetAnimPlay)
      .method("PlayNext", &PlayAnimRandom_Click::PlayNext);
}

void PlayAnimRandom_Click::onStart() {
  if (!UAC.live()) UAC = node().getComponentInChildren<eng::Armature>();
  if (!UAC.live()) runtime().log().warning(node().name() + " has no animation to play");
  MyCollButton* button = getComponent<MyCollButton>();
  // A prop without a button gets one here, so it can be tapped without any set-up in the scene.
  if (!button) button = &node().addComponent<MyCollButton>();
  button->OnMouseClick.add(*this, [this] { PlayNext(); });
}

void PlayAnimRandom_Click::PlayNext() {
  eng::Armature* anim = UAC.live();
  if (!anim || animNames.empty()) return;
  int count = int(animNames.size());
  if (isPlayInOrder || count == 1) {
    // The index moves before playing, so from 0 the first tap plays the second name, and after the
    // last it wraps to 0. A single name also comes this way, as the draw below needs at least two.
    nowPlayIndex = (nowPlayIndex + 1) % count;
  } else {
    // Another one than now, drawn among the rest.
    std::uniform_int_distribution<int> pick(0, count - 2);
    // With 4 names and index 1 the draw gives 0, 1 or 2, which become 0, 2 or 3: the current one
    // is left out and the others are equally likely.
    int next = pick(runtime().random());
    nowPlayIndex = next >= nowPlayIndex ? next + 1 : next;
  }
  anim->fadeIn(animNames[size_t(nowPlayIndex)], kFadeSeconds);
  if (!soundType.empty()) {
    std::uniform_int_distribution<size_t> pick(0, soundType.size() - 1);
    SoundType sound = soundType[pick(runtime().random())];
    // The delayed call holds the runtime and the sound instead of this, so it does not need the
    // prop to be there when it fires.
    eng::Runtime& rt = runtime();
    RoutineUtils::StartRoutine_z(
        rt, DelayToInvoke::DelayToInvokeDo([&rt, sound] { AudioManager::Instance(rt).PlaySound(sound); },
                                           delayAudio));
  }
  onTargetAnimPlay.invoke();
}

void PlayDBAnimFB::describe(eng::FieldTable<PlayDBAnimFB>& t) {
  t.field("startAnimName", &PlayDBAnimFB::startAnimName)
      .field("animName", &PlayDBAnimFB::animName)
      .field("isForword", &PlayDBAnimFB::isForword)
      .field("isPlayDone", &PlayDBAnimFB::isPlayDone)
      .field("onAnimFinished", &PlayDBAnimFB::onAnimFinished)
      .field("UAC", &PlayDBAnimFB::UAC)
      .method("Play", &PlayDBAnimFB::Play);
}

void PlayDBAnimFB::onStart() {
  if (!UAC.live()) UAC = node().getComponentInChildren<eng::Armature>();
  eng::Armature* anim = UAC.live();
  if (!anim) {
    runtime().log().warning(node().name() + " has no animation to play");
    return;
  }
  if (startAnimName.empty()) startAnimName = anim->lastAnimationName();
  anim->fadeIn(startAnimName, kFadeSeconds);
  anim->onComplete.add(*this, [this](const std::string& name) {
    // Play has already flipped isForword, so the event passes the next direction: false after the
    // first forward play. A listener that calls Play from the event is turned away, since
    // isPlayDone is set only afterwards.
    if (name != animName) return;
    onAnimFinished.invoke(isForword);
    isPlayDone = true;
  });
  if (auto* touch = getComponent<TouchItem>())
    touch->MyOnTouchClick.add(*this, [this] { Play(); });
  else
    runtime().log().warning(node().name() + " cannot be touched");
}

void PlayDBAnimFB::Play() {
  eng::Armature* anim = UAC.live();
  // A touch during a play leaves the direction as it is, because the return comes before the flip.
  if (!anim || !isPlayDone) return;
  isPlayDone = false;
  anim->stop();
  anim->timeScale = isForword ? 1 : -1;
  anim->fadeIn(animName, kFadeSeconds, 1);
  isForword = !isForword;
}

}  // namespace game
