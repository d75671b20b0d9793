/*
 * Passes the touches of catalog toys through the shared catalog rules before the ordinary toy
 * behaviour. Drag and release end at the catalog step when it returns true, while a press goes on
 * to the toy. Two subclasses add sound on top: one switches a loop and an animation on and off by
 * tap, the other plays its sound at the press and then continues with the common handling.
 */
#include "furniture/Toys_F.h"

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/anim/Armature.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/EventCodec.h"

namespace game {

ENG_REGISTER_COMPONENT(Toys_F)
ENG_REGISTER_COMPONENT(AnimToys_F)
ENG_REGISTER_COMPONENT(PlaySound_ToysFDown)

Toys_F::Toys_F() { canRebuild = false; }

void Toys_F::describe(eng::FieldTable<Toys_F>& t) {
  t.field("isReadyDel", static_cast<bool Toys_F::*>(&Toys_F::isReadyDel))
      .field("onDel", static_cast<eng::Event<> Toys_F::*>(&Toys_F::onDel));
}

void Toys_F::MouseDown() {
  DelMouseDown(*this);
  Toys::MouseDown();
}

void Toys_F::DragMove() {
  if (DelDragMove(*this)) return;
  Toys::DragMove();
}

void Toys_F::MouseUp() {
  if (DelMouseUp(*this)) return;
  Toys::MouseUp();
}

void Toys_F::HitVessel(glm::vec2 rayOrigin) {
  if (!CatalogHitVessel(*this, rayOrigin)) Toys::HitVessel(rayOrigin);
}

void Toys_F::Reset() {
  Toys::Reset();
  // Set again after the base reset, so the constructor's value holds whatever that reset does to
  // the flag.
  canRebuild = false;
}

void AnimToys_F::describe(eng::FieldTable<AnimToys_F>& t) {
  t.field("dragSound", &AnimToys_F::dragSound)
      .field("animName", &AnimToys_F::animName)
      .field("sourceItem", &AnimToys_F::sourceItem)
      .field("UAC", &AnimToys_F::UAC)
      .field("isPlay", &AnimToys_F::isPlay);
}

void AnimToys_F::onEnable() {
  Toys_F::onEnable();
  // isPlay keeps its value while the toy is disabled, so a toy that was playing gets a new sound
  // source here.
  if (isPlay) sourceItem = AudioManager::Instance(runtime()).PlaySound(dragSound, true);
}

void AnimToys_F::onStart() {
  Toys_F::onStart();
  UAC = node().getComponentInChildren<eng::Armature>(true);
  MyOnTouchClick.add(*this, [this] { TogglePlay(); });
}

// The first tap turns isPlay on and starts sound and animation; the second stops the sound and
// holds the animation at frame 1. Without an armature the sound still switches.
void AnimToys_F::TogglePlay() {
  isPlay = !isPlay;
  eng::Armature* anim = UAC.get();
  if (isPlay) {
    sourceItem = AudioManager::Instance(runtime()).PlaySound(dragSound, true);
    if (anim) anim->play(animName);
    return;
  }
  if (AudioSourceItem* s = sourceItem.live()) s->StopImmediately();
  sourceItem.reset();
  if (anim) anim->gotoAndStopByFrame(animName, 1);
}

void PlaySound_ToysFDown::describe(eng::FieldTable<PlaySound_ToysFDown>& t) {
  t.field("soundType", &PlaySound_ToysFDown::soundType).field("sourceItem", &PlaySound_ToysFDown::sourceItem);
}

void PlaySound_ToysFDown::MouseDown() {
  AudioManager& audio = AudioManager::Instance(runtime());
  // The name is compared as well, so a source that by now carries another sound is not cut off.
  if (AudioSourceItem* s = sourceItem.live(); s && s->audioname == eng::enumName(soundType))
    audio.StopSound(s);
  if (soundType != SoundType::none) sourceItem = audio.PlaySound(soundType, false);
  Toys_F::MouseDown();
}

}  // namespace game
