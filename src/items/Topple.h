#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/FoodEnum.h"

namespace eng {
class BoxCollider;
class Collider2D;
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class AudioSourceItem;

// A watering can: held, it tips over and sprinkles, pattering, and every half second it tells the scene
// which watered things (a sprout, a flower) stayed under its spray since the last look. It fills no cups.
class Topple : public eng::Component {
  ENG_COMPONENT(Topple, eng::Component)

 public:
  static constexpr float kCheckSeconds = 0.5f;
  static constexpr float kTipSeconds = 0.2f;

  float DragRotate_Z = 45;                         // the tip while pouring, degrees
  std::vector<FoodEnum> hitEnum{FoodEnum::water};  // the kinds the spray reaches
  eng::Event<eng::BoxCollider*> onHitIn;           // a watered thing stayed under the spray
  eng::Ref<eng::Node> effect;                      // the spray: the first particle effect below
  eng::Ref<eng::Collider2D> toHit_Coll;            // the spray's area, on the direct child "HitColl"
  bool canAddWater = false;
  eng::TweenHandle rotate_Tween;
  std::vector<eng::Ref<eng::BoxCollider>> hitColls;  // under the spray at the last look
  eng::Ref<AudioSourceItem> sourceItem;              // the patter

  static void describe(eng::FieldTable<Topple>& t);

  void StartPour();
  void StopPour();

 protected:
  void onStart() override;

 private:
  eng::Routine AddWater();
  void Tip(float z);

  eng::RoutineHandle addWater_;
};

}  // namespace game
