#pragma once
#include <memory>

#include "characters/CharaVessel.h"
#include "engine/tween/Tween.h"

namespace game {

class CantEatTitle;
class Food;

// The mouth: eats food held to it. The food shrinks into the mouth and comes back where the floor put
// it; the character chews with its eating face and a munching sound.
class CharaMouthVessel : public CharaVessel {
  ENG_COMPONENT(CharaMouthVessel, CharaVessel)

 public:
  static constexpr float kSwallowSeconds = 0.2f;
  static constexpr float kChewSeconds = 2.0f;   // the eating face
  static constexpr float kSmileSeconds = 1.5f;  // then a smile, then the neutral face

  CharaMouthVessel();
  eng::Ref<CantEatTitle> cantEatTitle;
  static void describe(eng::FieldTable<CharaMouthVessel>& t);

  // Not while asleep or being made up, nor a kind this mouth refuses.
  bool CanEatFood(Food& food);
  bool CanInVessel(Goods& goods) override;
  void PutInVessel(Goods& goods) override;

 protected:
  void onStart() override;

 private:
  void OnEat();
  eng::Routine WatchSwallow(eng::Ref<Food> food, eng::TweenHandle shrink, std::shared_ptr<bool> swallowed);
};

}  // namespace game
