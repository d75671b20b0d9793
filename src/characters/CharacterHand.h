#pragma once
#include <string>

#include "characters/CharaVessel.h"
#include "engine/tween/Tween.h"

namespace game {

// A hand: holds one item at its grip point. A new item displaces the old one, which falls back into the
// floor one unit outwards. Hands never take items from the drop ray.
class CharacterHand : public CharaVessel {
  ENG_COMPONENT(CharacterHand, CharaVessel)

 public:
  static constexpr float kLiftAngle = 15;  // degrees an arm turns inwards to hold

  CharacterHand();

  bool canHold = true;  // the arm may turn inwards when given an item
  bool isHold = false;
  eng::Ref<eng::Node> _handStuffParent;
  std::string _handName;
  eng::TweenHandle handStuffParent_ScaleTween;
  eng::Ref<eng::Node> _hitArmPoint;

  static void describe(eng::FieldTable<CharacterHand>& t);

  eng::Node* HitPointTf() override;
  // The node held items hang on, made on first use at the grip point.
  eng::Node& HandStuffParent();
  const std::string& HandName();

  bool CanHold() const override { return canHold; }
  bool IsHolding() const override { return isHold; }
  bool CanInVessel(Goods& goods) override;
  // Into the nearer of this hand and its sibling.
  void PutInVessel(Goods& goods) override;
  using CharaVessel::InVessel;
  void InVessel(Goods&, glm::vec3) override {}
  // Holds the item; `inHandScale` is the scale of items larger than 1 x 1 without a grip.
  void InVessel(Goods& goods, float inHandScale, bool isInit);
  eng::Node* PutInSth(Goods& goods) override;
  // Drops whatever the hand holds.
  void SetEmpty();

 protected:
  void onStart() override;

 private:
  CharacterHand* Sibling();
  eng::Routine AdoptPlacedItem();
};

}  // namespace game
