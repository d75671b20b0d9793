#pragma once
#include "engine/core/Ref.h"
#include "input/MyCollButton.h"

namespace eng {
class Armature;
}  // namespace eng

namespace game {

// A shark hiding in the water: a tap makes it jump out ("dj_1", then it bobs with "hd"); the next tap
// sends it back under with a splash of its sound ("dj"). It takes no tap while it moves.
class Floor_SharkAnim : public MyCollButton {
  ENG_COMPONENT(Floor_SharkAnim, MyCollButton)

 public:
  eng::Ref<eng::Armature> UAC;  // the node's own armature when not set
  bool isShowed = false;

  static void describe(eng::FieldTable<Floor_SharkAnim>& t);

  void Tapped();

 protected:
  void onStart() override;
};

}  // namespace game
