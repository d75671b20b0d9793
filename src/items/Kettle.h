#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "foundation/FoodEnum.h"

namespace eng {
class Collider2D;
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A kettle (teapot, flask, jug): while held it tilts and pours, and an empty cup that stays under its
// stream for half a second fills with its drink. It rides on the item that carries it (a Toys).
class Kettle : public eng::Component {
  ENG_COMPONENT(Kettle, eng::Component)

 public:
  static constexpr float kCheckSeconds = 0.5f;

  std::string waterName = "water";                   // the drink it pours: fills "water_<waterName>"
  std::vector<FoodEnum> foodEnums{FoodEnum::water};  // what its stream reaches
  eng::Ref<eng::Node> effect;                        // the stream picture, descendant "Waterdrops"
  eng::Ref<eng::Collider2D> water_Coll;              // the stream's area, on the direct child "WaterColl"
  bool canAddWater = false;                          // something was under the stream at the last check

  static void describe(eng::FieldTable<Kettle>& t);

  void StartPour();
  void StopPour();
  bool Pouring() const { return pouring_; }

 protected:
  void onStart() override;

 private:
  eng::Routine AddWater();
  void ShowStream(bool show);

  eng::RoutineHandle addWater_;
  bool pouring_ = false;
};

}  // namespace game
