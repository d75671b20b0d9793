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

// A balcony's flower box: each time the building is shown the flowers pop up one after another, in a
// new order each time; hidden again when the building goes.
class SR_ShowFlower : public eng::Component {
  ENG_COMPONENT(SR_ShowFlower, eng::Component)

 public:
  static constexpr float kGrow = 0.5f;  // seconds a flower takes to grow
  static constexpr float kNext = 0.2f;  // seconds until the next starts
  std::vector<eng::Ref<eng::Node>> flowers;

  static void describe(eng::FieldTable<SR_ShowFlower>& t);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  eng::Routine PopUp();
  void HideAll();
};

}  // namespace game
