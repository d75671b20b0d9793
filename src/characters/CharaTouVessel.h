#pragma once
#include <vector>

#include "characters/CharaVessel.h"
#include "foundation/TouShiType.h"

namespace game {

class TouShi;

// The head: wears one item of each kind of headwear (a hat, glasses, an eye mask, a face mask); any other
// item put on it is worn as a hat. A new item of a kind worn already replaces the old one, which is
// thrown 1.5 units towards the middle of the floor.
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
  // Where each of the piece's kinds sits: a hat with its "Point" on the head's origin, glasses and
  // masks with theirs on "GlassesPos".
  void PlaceHeadwear(TouShi& piece);

 protected:
  void onStart() override;

 private:
  eng::Routine AdoptPlacedItems();
};

}  // namespace game
