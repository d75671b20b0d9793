/*
 * Ties a shower's water, bubbles and looping hiss to characters entering and leaving a container.
 * Container events and taps on the shower head go through OpenCloseWater, which sets the water
 * node and then matches the sound to it. The water node's own active flag is the record of whether
 * the shower is on.
 */
#include "vessels/BathTub.h"

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/scene/Node.h"
#include "input/MyCollButton.h"
#include "vessels/Goods.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(BathTub)

void BathTub::describe(eng::FieldTable<BathTub>& t) {
  t.field("bubble_Part", &BathTub::bubble_Part)
      .field("water_Part", &BathTub::water_Part)
      .field("vessel", &BathTub::vessel)
      .field("sourceItem", &BathTub::sourceItem)
      .field("pentou", &BathTub::pentou);
}

void BathTub::onCreate() {
  if (!vessel.get()) vessel = node().getComponent<Vessel>();
}

void BathTub::onStart() {
  if (!bubble_Part.get()) bubble_Part = node().findDeep("Bubble");
  if (!water_Part.get()) water_Part = node().findDeep("Waterdrops");
  if (Vessel* tub = vessel.get()) {
    // Toys bob in the bath without starting the shower: it is for the friends who climb in.
    tub->onChildAdded.add(*this, [this](Goods* goods) {
      if (!goods || !goods->IsCharacterItem()) return;
      ShowBubbles(true);
      OpenCloseWater(true);
    });
    tub->onChildRemoved.add(*this, [this](Goods* goods) {
      if (!goods || !goods->IsCharacterItem()) return;
      ShowBubbles(false);
      OpenCloseWater(false);
    });
  }
  if (MyCollButton* head = pentou.get())
    head->OnMouseClick.add(*this, [this] { OpenCloseWater(!WaterOn()); });
}

void BathTub::onEnable() {
  // The shower can stay switched on while the tub is disabled, so enabling takes the hiss up again
  // if someone is bathing.
  if (HasBather() && WaterOn())
    sourceItem = AudioManager::Instance(runtime()).PlaySound(SoundType::huasa, true);
}

bool BathTub::HasBather() const {
  const Vessel* tub = vessel.get();
  if (!tub) return false;
  for (const auto& child : tub->node().children())
    if (const Goods* g = child->getComponent<Goods>(); g && g->IsCharacterItem()) return true;
  return false;
}

bool BathTub::WaterOn() const {
  const eng::Node* water = water_Part.get();
  // Reads the node's own flag, not its visibility in the hierarchy, so a hidden parent does not
  // count as water off.
  return water && water->activeSelf();
}

void BathTub::ShowBubbles(bool show) {
  if (eng::Node* bubbles = bubble_Part.get()) bubbles->setActive(show);
}

void BathTub::OpenCloseWater(bool isOpen) {
  eng::Node* water = water_Part.get();
  if (water) water->setActive(isOpen);
  AudioManager& audio = AudioManager::Instance(runtime());
  if (!isOpen) {
    // The source may by now carry another sound, which must not be cut off; hence the check by
    // name.
    if (AudioSourceItem* hiss = sourceItem.live(); hiss && hiss->audioname == "huasa") audio.StopSound(hiss);
    sourceItem.reset();
    return;
  }
  AudioSourceItem* kept = sourceItem.live();
  // Water under an inactive parent starts no hiss, and one already playing is kept rather than
  // doubled.
  if (water && water->activeInHierarchy() && (!kept || kept->audioname != "huasa"))
    sourceItem = audio.PlaySound(SoundType::huasa, true);
}

}  // namespace game
