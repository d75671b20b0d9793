#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "items/food/Food.h"

namespace eng {
struct Template;
}

namespace game {

class StackFood_FoodItem;

// What pieces are stacked on (a bun): each piece adds its picture on top of the last one and lifts the
// top part "UpFood"; the box grows with the stack. The stack is cleared when the target comes back
// (eaten, binned or combined).
class StackFood_StackTarget : public Food {
  ENG_COMPONENT(StackFood_StackTarget, Food)

 public:
  float nextFoodY = 0;  // local height of the next piece's picture
  int nowStackCount = 0;
  eng::Ref<eng::Node> FoodUpItem;      // "UpFood": the top part
  eng::Ref<eng::Node> stackedFoodPar;  // "StackedFoodPar": the stacked pictures
  float foodUpStartLocalY = 0;
  float startNextFoodY = 0;
  glm::vec3 thisCollStartCenter{0};
  glm::vec3 thisCollStartSize{0};

  static void describe(eng::FieldTable<StackFood_StackTarget>& t);

  void ToStack(StackFood_FoodItem& foodItem, const std::shared_ptr<const eng::Template>& foodEffect);
  void RebuildAndInVessel() override;
  // Back to no pieces: pictures gone, top part down, box as at start.
  void ClearStack();

 protected:
  void onStart() override;
};

}  // namespace game
