/*
 * Switches a fire's pictures between lit and unlit and manages one looping sound for all fires.
 * The sound's handle sits in `AudioManager::fireSourceItem`, not in a fire, so any fire can start
 * it and whichever goes out last can stop it. Before touching that handle, the code checks by name
 * that the item still plays the fire sound.
 */
#include "props/Floor_Fire.h"

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "props/OpenCloseParts.h"

namespace game {

ENG_REGISTER_COMPONENT(Floor_Fire)

void Floor_Fire::describe(eng::FieldTable<Floor_Fire>& t) {
  t.field("isOpened", &Floor_Fire::isOpened)
      .field("opened_Obj", &Floor_Fire::opened_Obj)
      .field("closed_Obj", &Floor_Fire::closed_Obj)
      .method("ChangeOpenClose", &Floor_Fire::ChangeOpenClose);
}

bool Floor_Fire::AnyOpen(eng::Runtime& rt) {
  for (eng::Scene* scene : rt.scenes())
    for (auto& root : scene->roots())
      for (Floor_Fire* fire : root->getComponentsInChildren<Floor_Fire>())
        if (fire->isOpened && fire->isActiveAndEnabled()) return true;
  return false;
}

void Floor_Fire::onStart() {
  MyCollButton::onStart();
  OpenClosePictures pictures{opened_Obj, closed_Obj};
  pictures.Find(*this);
  opened_Obj = pictures.opened;
  closed_Obj = pictures.closed;
  // Puts the pictures in line with the stored state, so a fire saved as lit starts lit and
  // crackling.
  pictures.Show(isOpened);
  if (isOpened) StartCrackle();
  OnMouseClick.add(*this, [this] { ChangeOpenClose(!isOpened); });
}

void Floor_Fire::onEnable() {
  MyCollButton::onEnable();
  // The first enabling is left to `onStart`; this covers a lit fire that is shown again later.
  if (hasStarted() && isOpened) StartCrackle();
}

void Floor_Fire::onDisable() {
  MyCollButton::onDisable();
  StopCrackleWhenNoneBurns();
}

void Floor_Fire::ChangeOpenClose(bool open) {
  // Has to change before `StopCrackleWhenNoneBurns`, since `AnyOpen` reads it and would otherwise
  // still count this fire.
  isOpened = open;
  if (open) {
    StartCrackle();
  } else {
    AudioManager::Instance(runtime()).PlaySound(SoundType::closeFire);
    StopCrackleWhenNoneBurns();
  }
  OpenClosePictures{opened_Obj, closed_Obj}.Show(open);
}

void Floor_Fire::StartCrackle() {
  AudioManager& audio = AudioManager::Instance(runtime());
  AudioSourceItem* held = audio.fireSourceItem.live();
  // A second lit fire finds the loop already playing and adds none.
  if (held && held->audioname == SoundTypeName(SoundType::fire)) return;
  audio.fireSourceItem = audio.PlaySound(SoundType::fire, true);
}

void Floor_Fire::StopCrackleWhenNoneBurns() {
  AudioManager* audio = AudioManager::Existing(runtime());
  if (!audio || AnyOpen(runtime())) return;
  AudioSourceItem* held = audio->fireSourceItem.live();
  if (held && held->audioname == SoundTypeName(SoundType::fire)) audio->StopSound(held);
  // Forgotten even when the item now plays another sound, which is then left running.
  audio->fireSourceItem.reset();
}

}  // namespace game
