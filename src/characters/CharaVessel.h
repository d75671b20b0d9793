#pragma once
#include "engine/core/Ref.h"
#include "vessels/ICharaVesselPar.h"
#include "vessels/Vessel.h"

namespace game {

class Character;

// A body slot of a character (hand, head, mouth, wing, body): a container that the drop ray never
// finds. The drag-over hits find it through DontDestory.AllCharaVesselDic and test its body point
// against the dragged item's box.
class CharaVessel : public Vessel, public ICharaSlot {
  ENG_COMPONENT(CharaVessel, Vessel)

 public:
  eng::Ref<Character> _chara;
  bool canHitVessel = true;  // takes part in hits (a character in bed has every slot off)

  static void describe(eng::FieldTable<CharaVessel>& t);

  // The owning character among the ancestors, or null.
  Character* Chara();
  // The body point that hits test against; the slot's own node unless the kind says otherwise.
  virtual eng::Node* HitPointTf() { return &node(); }
  // Replaces the collider switch of containers: only the hit flag changes.
  void SetVesselCanUse(bool canUse) override { canHitVessel = canUse; }

  // ICharaSlot
  eng::Node& SlotNode() override { return node(); }
  bool SlotUsable() const override;
  glm::vec3 HitPoint() const override;
  bool CanInVessel(Goods&) override { return false; }
  void PutInVessel(Goods&) override {}

  // Active, switched on, and the item's box covers the body point (x and y).
  bool SharedCanIn(Goods& goods);

 protected:
  void onCreate() override;
  void Register();
};

// The body point where garments are dropped on a character. It takes nothing by itself.
class CharaBodyVessel : public CharaVessel {
  ENG_COMPONENT(CharaBodyVessel, CharaVessel)

 public:
  CharaBodyVessel();
  eng::Ref<eng::Node> _hitBodyPoint;
  static void describe(eng::FieldTable<CharaBodyVessel>& t);
  eng::Node* HitPointTf() override;
};

}  // namespace game
