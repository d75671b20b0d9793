#pragma once
#include "characters/CharaVessel.h"

namespace game {

// The back: wears one pair of wings, their "Point" on the container's node between the shoulders. A
// second pair displaces the first, which falls back into the floor half a unit towards the middle.
class CharaWingVessel : public CharaVessel {
  ENG_COMPONENT(CharaWingVessel, CharaVessel)

 public:
  static constexpr int kWingSorting = 30;

  CharaWingVessel();
  static void describe(eng::FieldTable<CharaWingVessel>&) {}

  bool CanInVessel(Goods& goods) override;
  void PutInVessel(Goods& goods) override { InWing(goods); }
  void InWing(Goods& goods);
  void HowDoInVessel(Goods& goods, glm::vec3 dropPos) override;

 protected:
  void onStart() override;

 private:
  void MoveToBack(Goods& goods);
  eng::Routine AdoptPlacedWings();
};

}  // namespace game
