#pragma once
#include "audio/SoundType.h"
#include "engine/core/Ref.h"
#include "furniture/Toys_F.h"

namespace eng {
class Armature;
}  // namespace eng

namespace game {

class AudioSourceItem;

// A magic catalog toy that does its trick whenever it is picked up: its sound starts afresh, it plays
// "dj1" once and then loops "mo".
class Floor_Magic_ClickPlayAnim : public Toys_F {
  ENG_COMPONENT(Floor_Magic_ClickPlayAnim, Toys_F)

 public:
  SoundType soundType = SoundType::none;
  eng::Ref<AudioSourceItem> sourceItem;
  eng::Ref<eng::Armature> UAC;  // the first armature among the descendants when not set

  static void describe(eng::FieldTable<Floor_Magic_ClickPlayAnim>& t);

  void MouseDown() override;

 protected:
  void onStart() override;
};

}  // namespace game
