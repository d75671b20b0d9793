#pragma once
#include <vector>

#include "characters/CharaVessel.h"
#include "foundation/TouShiType.h"

namespace game {

// The head: wears what is put on it. Until headwear exists every item on a head counts as a hat, and a
// new one replaces the old (thrown 1.5 units towards the middle of the floor).
class CharaTouVessel : public CharaVessel {
  ENG_COMPONENT(CharaTouVessel, CharaVessel)

 public:
  CharaTouVessel();

  std::vector<TouShiType> wearTouShiType;
  eng::Ref<eng::Node> _hitHeadTf;
  std::vector<eng::Ref<Goods>> hatGoodss;  // oldest first
  eng::Ref<eng::Node> glassesPoint;

  static void describe(eng::FieldTable<CharaTouVessel>& t);

  eng::Node* HitPointTf() override;
  bool CanInVessel(Goods& goods) override;
  void PutInVessel(Goods& goods) override;
  using CharaVessel::InVessel;
  void InVessel(Goods& goods, glm::vec3 dropPos) override;
  // Puts the item on; returns the items it displaced.
  std::vector<eng::Node*> PutOnHead(Goods& goods);
  void HowDoInVessel(Goods& goods, glm::vec3 dropPos) override;
  void PutSthInHead(Goods* goods);
  void PutSthOutHead(Goods* goods);

 protected:
  void onStart() override;

 private:
  eng::Routine AdoptPlacedItems();
};

}  // namespace game
