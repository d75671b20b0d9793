#pragma once
#include <string>

#include "items/CupFiller.h"

namespace game {

// A dispenser whose drink child is named by waterName itself ("water_energy"); silent, no lever.
class WaterMechine : public CupFiller {
  ENG_COMPONENT(WaterMechine, CupFiller)

 public:
  std::string waterName;         // the cup child that fills
  eng::Ref<eng::Node> water_Tf;  // the stream; else the descendant named waterName

  static void describe(eng::FieldTable<WaterMechine>& t);

  eng::Node* Stream() override;
  std::string DrinkChildName() const override { return waterName; }
};

// A tap or fountain: fills "water_<waterName>" with the pouring sound.
class Floor_WaterMechine : public CupFiller {
  ENG_COMPONENT(Floor_WaterMechine, CupFiller)

 public:
  std::string waterName;         // the drink: the cup child "water_<waterName>" fills
  eng::Ref<eng::Node> water_Tf;  // the stream; else the descendant named waterName

  static void describe(eng::FieldTable<Floor_WaterMechine>& t);

  eng::Node* Stream() override;
  std::string DrinkChildName() const override;

 protected:
  void OnStreamStart() override;
};

}  // namespace game
