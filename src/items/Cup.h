#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "vessels/Goods.h"

namespace game {

// A cup: empty, or full of one drink, shown by its one active child "water_<drink>". Sources fill it;
// held full to a mouth it is drunk from at once, while still being carried.
class Cup : public Goods {
  ENG_COMPONENT(Cup, Goods)

 public:
  static constexpr std::string_view kDrinkPrefix = "water_";

  Cup();

  eng::Ref<eng::Node> hand_Tf;  // the hand under the cup while dragged
  bool isEmpty = true;

  static void describe(eng::FieldTable<Cup>& t);

  void MouseDown() override;
  void OnTouchDrag() override;
  void MouseUp() override;
  void RebuildAndInVessel() override;
  void Reset() override;

  void ChangeCupState(bool empty) { isEmpty = empty; }
  // Shows the drink child "water_<waterName>" (the cup's state is set apart, by ChangeCupState).
  void SetFull(const std::string& waterName);
  // Hides every drink child.
  void SetEmpty();
  // Back to the start parent, local position, local scale and sorting order.
  void RebuildThis();

  // The direct child "water_<waterName>", or null: a cup without it cannot hold that drink.
  eng::Node* DrinkChild(std::string_view waterName) const;
  // The drink children shown now.
  int ShownDrinks() const;

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  void CupDefaults();
  void SetUpFoodTitle();
};

}  // namespace game
