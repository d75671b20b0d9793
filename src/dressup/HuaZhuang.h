#pragma once
#include "audio/SoundType.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "items/Toys.h"

namespace game {

class AudioSourceItem;
class CharaTouVessel;

// A make-up tool (lipstick, blush brush, hair dryer): held still against a character's head for 0.2 s,
// it makes the character up (a sparkle sound, a puff, the make-up face for as long as that face's
// animation lasts) and lands in the character's hand. While held it sparkles and may play a sound of
// its own (the dryer's fan).
class HuaZhuang : public Toys {
  ENG_COMPONENT(HuaZhuang, Toys)

 public:
  static constexpr float kCheckSeconds = 0.2f;  // the tool must stay this long on one head
  static constexpr float kReach = 1.0f;         // world units from the tip to a head's hit point

  bool canAddWater = false;  // a head was under the tip at the last check
  eng::Ref<eng::Node> effect;
  SoundType dragPlaySound = SoundType::none;
  eng::Ref<eng::Node> huaZhuangPoint;  // the tip
  eng::Ref<AudioSourceItem> sourceItem;
  bool isHitAllVessel = false;  // let go normally; cleared once it has made someone up
  eng::RoutineHandle hitTou_Coro;

  static void describe(eng::FieldTable<HuaZhuang>& t);

  // The front-most head whose hit point is within reach of the tip and whose character is neither asleep
  // nor being made up already; null when there is none.
  CharaTouVessel* HitTouOnDrag();
  void ToHitAllVessel() override;

 protected:
  void onStart() override;

 private:
  eng::Routine HitTou();
  void MakeUp(CharaTouVessel& head);
  void OnHeld();
  void OnLetGo();
};

}  // namespace game
