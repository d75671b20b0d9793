/*
 * Slides one or two doors between the places they had at start and their open places, flipping
 * isOpened on each toggle. Start records the closed places, applies the initial state without a
 * tween and hooks the button; after that Toggle does all the work. Opening reveals the contents
 * before the doors move, and closing hides them once the right door has arrived, so they stay
 * visible while that door slides.
 */
#include "props/Rest_SpaceBarn.h"

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "input/MyCollButton.h"
#include "props/OpenCloseParts.h"

namespace game {

ENG_REGISTER_COMPONENT(Rest_SpaceBarn)

void Rest_SpaceBarn::describe(eng::FieldTable<Rest_SpaceBarn>& t) {
  t.field("leftDoor", &Rest_SpaceBarn::leftDoor)
      .field("rightDoor", &Rest_SpaceBarn::rightDoor)
      .field("left_OpenPos", &Rest_SpaceBarn::left_OpenPos)
      .field("right_OpenPos", &Rest_SpaceBarn::right_OpenPos)
      .field("duration", &Rest_SpaceBarn::duration)
      .field("isOpened", &Rest_SpaceBarn::isOpened)
      .field("opened_Obj", &Rest_SpaceBarn::opened_Obj)
      .field("openBarn_SoundType", &Rest_SpaceBarn::openBarn_SoundType)
      .field("closeBarn_SoundType", &Rest_SpaceBarn::closeBarn_SoundType)
      .field("onOpenCloseBarn", &Rest_SpaceBarn::onOpenCloseBarn)
      .method("Toggle", &Rest_SpaceBarn::Toggle);
}

void Rest_SpaceBarn::SetChildCanDrag(eng::Node& child, bool canDrag) { child.setActive(canDrag); }

void Rest_SpaceBarn::onStart() {
  // The closed places must be read before the doors are put in their open places below, or an
  // initially open barn would record those and never close.
  if (eng::Node* l = leftDoor.live()) left_ClosePos = l->localPosition();
  if (eng::Node* r = rightDoor.live())
    right_ClosePos = r->localPosition();
  else
    runtime().log().warning(node().name() + " has no right door to slide");
  if (!opened_Obj.live()) opened_Obj = FindDescendant(node(), "Opened");
  if (eng::Node* inside = opened_Obj.live()) inside->setActive(isOpened);
  if (isOpened) {
    if (eng::Node* l = leftDoor.live()) l->setLocalPosition(left_OpenPos);
    if (eng::Node* r = rightDoor.live()) r->setLocalPosition(right_OpenPos);
  }
  if (MyCollButton* button = getComponent<MyCollButton>())
    button->OnMouseClick.add(*this, [this] { Toggle(); });
  else
    runtime().log().warning(node().name() + " has no button to open its doors");
}

void Rest_SpaceBarn::Toggle() {
  AudioManager& audio = AudioManager::Instance(runtime());
  // A sound still running from the last toggle is cut off, so quick taps do not pile up opening
  // and closing sounds.
  if (AudioSourceItem* held = sourceItem.get(); held && !held->IsFree()) audio.StopSound(held);
  sourceItem.reset();
  isOpened = !isOpened;
  // Both slides are stopped before new ones start; otherwise a tap in mid-slide would leave two
  // tweens pulling the same door opposite ways.
  leftTween.kill();
  rightTween.kill();
  eng::TweenManager& tweens = runtime().tweens();
  eng::Node* l = leftDoor.live();
  eng::Node* r = rightDoor.live();
  if (isOpened) {
    if (openBarn_SoundType != SoundType::none) sourceItem = audio.PlaySound(openBarn_SoundType);
    onOpenCloseBarn.invoke(true);
    if (eng::Node* inside = opened_Obj.live()) inside->setActive(true);
    if (l) leftTween = tweens.localMoveTo(*l, left_OpenPos, duration).setTarget(*this);
    if (r) rightTween = tweens.localMoveTo(*r, right_OpenPos, duration).setTarget(*this);
    return;
  }
  if (closeBarn_SoundType != SoundType::none) sourceItem = audio.PlaySound(closeBarn_SoundType);
  if (l) leftTween = tweens.localMoveTo(*l, left_ClosePos, duration).setTarget(*this);
  // Runs when the right door's slide completes. Without a right door there is no tween to wait
  // for, so it runs at once, even if a left door is still sliding.
  auto shut = [this] {
    onOpenCloseBarn.invoke(false);
    if (eng::Node* inside = opened_Obj.live()) inside->setActive(false);
  };
  if (r)
    rightTween = tweens.localMoveTo(*r, right_ClosePos, duration).setTarget(*this).onComplete(shut);
  else
    shut();
}

}  // namespace game
