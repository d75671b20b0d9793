#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "furniture/Furniture.h"

namespace eng {
class BoxCollider2D;
}

namespace game {

class Vessel;

// A furniture standing on the floor whose footprint node also carries the surface that takes items in
// front of it. While the catalog is open the footprint is the authored one, used for placing; outside
// editing it covers the whole furniture, so that items dropped anywhere on it reach that surface.
class Furniture_OnGround : public Furniture {
  ENG_COMPONENT(Furniture_OnGround, Furniture)

 public:
  eng::Ref<Vessel> ground_Vessel;
  eng::Ref<eng::BoxCollider2D> groundSpace_BoxColl2D;
  eng::Bounds furnitureGroundSpace_Bounds;  // the footprint collider's authored offset and size
  eng::Bounds furnitureWhole_Bounds;        // the touch box's centre and size

  static void describe(eng::FieldTable<Furniture_OnGround>& t);

  void OnFurnitureOutBanshi() override;
  // Placed on the floor: its surface takes items again.
  void PutOnFloor();

 protected:
  void onStart() override;

 private:
  void SetFootprint(const eng::Bounds& box);
};

// A hanging seat: carried, it never goes above or below the view.
class Furniture_OnGround_RopeChair : public Furniture_OnGround {
  ENG_COMPONENT(Furniture_OnGround_RopeChair, Furniture_OnGround)

 public:
  static constexpr float kViewHalfHeight = 5.4f;

  static void describe(eng::FieldTable<Furniture_OnGround_RopeChair>&) {}
  void SetPosition(glm::vec3 world) override;
};

}  // namespace game
