#pragma once
#include "engine/core/Ref.h"
#include "furniture/Furniture.h"

namespace game {

// A furniture set into the floor (a rug): drawn behind everything else on the floor, never pushed
// aside by other furniture.
class Furniture_InGround : public Furniture {
  ENG_COMPONENT(Furniture_InGround, Furniture)

 public:
  static void describe(eng::FieldTable<Furniture_InGround>&) {}
  using Furniture::HitVessel;
  void HitVessel(glm::vec3 point) override;
};

// A furniture hung on the back wall: it goes to the wall area under its footprint's centre.
class Furniture_FrontWall : public Furniture {
  ENG_COMPONENT(Furniture_FrontWall, Furniture)

 public:
  static void describe(eng::FieldTable<Furniture_FrontWall>&) {}
  using Furniture::HitVessel;
  void HitVessel(glm::vec3 point) override;
};

// A furniture hanging from the ceiling: carried, it slides along under the top of the view with its
// "UpPoint" at or above that line and its "DownPoint" at or below it; released, it stays where it is.
class Furniture_Ceiling : public Furniture {
  ENG_COMPONENT(Furniture_Ceiling, Furniture)

 public:
  static constexpr float kViewTop = 5.4f;

  eng::Ref<eng::Node> upPoint;
  eng::Ref<eng::Node> downPoint;

  static void describe(eng::FieldTable<Furniture_Ceiling>& t);

  void OnFurnitureOutBanshi() override;
  void DragMove() override;
  void HitVessel() override;
  using Furniture::HitVessel;

  // The ceiling node of the floor shown, where the piece hangs.
  eng::Node* CeilingParent() const;

 protected:
  void onStart() override;
  bool KeepsPlaceOnPickUp() const override { return true; }
};

}  // namespace game
