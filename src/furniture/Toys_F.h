#pragma once
#include <string>

#include "audio/SoundType.h"
#include "engine/core/Ref.h"
#include "furniture/CatalogItem.h"
#include "items/Toys.h"

namespace eng {
class Armature;
}

namespace game {

class AudioSourceItem;

// A toy handed out by the catalog: deleted on the delete tool, placed by the catalog items' drop rule,
// and gone for good when thrown into the bin.
class Toys_F : public Toys, public CatalogItem {
  ENG_COMPONENT(Toys_F, Toys)

 public:
  Toys_F();

  static void describe(eng::FieldTable<Toys_F>& t);

  void DragMove() override;
  void MouseDown() override;
  void MouseUp() override;
  using Goods::HitVessel;
  void HitVessel(glm::vec2 rayOrigin) override;
  void Reset() override;
};

// A catalog toy whose tap starts and stops its own looping animation and sound (a wind-up duck); it picks
// its sound up again when its floor is shown again.
class AnimToys_F : public Toys_F {
  ENG_COMPONENT(AnimToys_F, Toys_F)

 public:
  SoundType dragSound = SoundType::none;
  std::string animName;
  eng::Ref<AudioSourceItem> sourceItem;
  eng::Ref<eng::Armature> UAC;
  bool isPlay = false;

  static void describe(eng::FieldTable<AnimToys_F>& t);

  // The tap: on, or off again.
  void TogglePlay();

 protected:
  void onEnable() override;
  void onStart() override;
};

// A catalog toy that plays its sound on every pick-up, starting it again when it still plays.
class PlaySound_ToysFDown : public Toys_F {
  ENG_COMPONENT(PlaySound_ToysFDown, Toys_F)

 public:
  SoundType soundType = SoundType::none;
  eng::Ref<AudioSourceItem> sourceItem;

  static void describe(eng::FieldTable<PlaySound_ToysFDown>& t);

  void MouseDown() override;
};

}  // namespace game
