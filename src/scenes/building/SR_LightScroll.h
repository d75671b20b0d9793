#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Chasing bulbs: one pass switches the lights on one by one, the next pass off one by one, and so on.
class SR_LightScroll : public eng::Component {
  ENG_COMPONENT(SR_LightScroll, eng::Component)

 public:
  static constexpr float kStep = 0.3f;   // seconds after each light
  static constexpr float kPause = 0.5f;  // seconds after the last one
  std::vector<eng::Ref<eng::Node>> lights;
  int index = 0;  // the light now being switched

  static void describe(eng::FieldTable<SR_LightScroll>& t);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  eng::Routine Chase();
  eng::RoutineHandle chase_;
};

}  // namespace game
