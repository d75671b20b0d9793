#pragma once
#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
class Collider;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class Goods;

// A slide: the character put on it tips to `fromRotateZ`, then to `toRotateZ` while the slide's own
// tweens (id "huati1": its seat gliding down) play for `HuaTiTime` seconds; then it gets off at the
// bottom and lands on the floor below. Scene data binds `PlayHuati` to the seat container's entry.
class HuaTi : public eng::Component {
  ENG_COMPONENT(HuaTi, eng::Component)

 public:
  static constexpr const char* kTweenId = "huati1";

  int fromRotateZ = 0;
  int toRotateZ = 0;
  float HuaTiTime = 1;

  static void describe(eng::FieldTable<HuaTi>& t);

  void PlayHuati(eng::Node& chara_Tf);
  void PlayHuati(Goods* goods);

  bool IsSliding() const { return rider_.get() != nullptr; }

 protected:
  void onDisable() override;

 private:
  // Ends the ride: the rider gets off (when it is still on the slide and getOff is set) and the slide
  // is ready again.
  void Finish(bool getOff = true);
  void GetOff(eng::Node& chara);
  void SetCollidersEnabled(eng::Node& node, bool enabled);

  eng::Ref<eng::Node> rider_;
  eng::RoutineHandle ride_;
};

}  // namespace game
