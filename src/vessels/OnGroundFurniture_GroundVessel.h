#pragma once
#include "engine/core/Ref.h"
#include "vessels/Vessel.h"

namespace game {

// The stretch of floor in front of a piece of furniture standing in a room: what is dropped on it
// lands on the room's floor (the container above this area) just in front of the furniture.
class OnGroundFurniture_GroundVessel : public Vessel {
  ENG_COMPONENT(OnGroundFurniture_GroundVessel, Vessel)

 public:
  static constexpr float kInFront = 0.1f;  // how far below the area's bottom the item lands

  OnGroundFurniture_GroundVessel();

  eng::Ref<eng::Collider2D> coll2D;

  static void describe(eng::FieldTable<OnGroundFurniture_GroundVessel>& t);

  using Vessel::InVessel;
  void InVessel(Goods& goods, glm::vec3 dropPos) override;
  void HowDoInVessel(Goods& goods, glm::vec3 dropPos) override;
  glm::vec3 InVesselEndPos(Goods& goods, glm::vec3 dropPos) override;

  // The container above this area that really takes the items, or none.
  Vessel* FloorVessel();

 protected:
  void onStart() override;

 private:
  glm::vec3 LandingPoint(glm::vec3 dropPos);
};

}  // namespace game
