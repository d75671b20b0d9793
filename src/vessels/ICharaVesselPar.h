#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "foundation/MyTitleEnum.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

class Goods;

// A body slot as the drop and drag rules see it (a hand, head, mouth, wing or body of a character).
class ICharaSlot {
 public:
  virtual ~ICharaSlot() = default;
  // The slot's node; hands are named "LArm" and "RArm" and turn to lift.
  virtual eng::Node& SlotNode() = 0;
  // Active, enabled and currently taking items.
  virtual bool SlotUsable() const = 0;
  // World point that an item must cover to be over the slot.
  virtual glm::vec3 HitPoint() const = 0;
  // For hands: the hand can hold and whether it holds something now.
  virtual bool CanHold() const { return true; }
  virtual bool IsHolding() const { return false; }
  virtual bool CanInVessel(Goods& goods) = 0;
  virtual void PutInVessel(Goods& goods) = 0;
};

// Something that carries body slots: a character or a figure model. Found among the live components.
class ICharaVesselPar {
 public:
  virtual ~ICharaVesselPar() = default;
  virtual eng::Node& ParNode() = 0;
  // Its slots of one category, in their own order.
  virtual std::vector<ICharaSlot*> SlotsOf(_MyTitleEnum title) = 0;
};

}  // namespace game
