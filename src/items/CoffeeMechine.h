#pragma once
#include "audio/SoundType.h"
#include "items/CupFiller.h"

namespace game {

// The coffee machine: its lever "bar" goes down while the stream "coffee" runs into the cup, which
// fills with coffee ("water_coffee").
class CoffeeMechine : public CupFiller {
  ENG_COMPONENT(CoffeeMechine, CupFiller)

 public:
  static constexpr float kLeverAngle = 30;
  static constexpr float kLeverSeconds = 0.3f;

  SoundType soundType = SoundType::none;  // plays as the stream starts
  eng::Ref<eng::Node> bar;                // the lever, descendant "bar"
  eng::Ref<eng::Node> coffee;             // the stream, descendant "coffee"

  static void describe(eng::FieldTable<CoffeeMechine>& t);

  eng::Node* Stream() override;
  std::string DrinkChildName() const override { return "water_coffee"; }

 protected:
  void onStart() override;
  void OnStreamStart() override;
  void OnRest() override;
};

}  // namespace game
