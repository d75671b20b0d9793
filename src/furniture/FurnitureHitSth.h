#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Types.h"
#include "foundation/MonoSingleton.h"

namespace eng {
template <class T>
class FieldTable;
}

namespace game {

class Furniture;
class Vessel;

// Where a released furniture goes: its footprint is fitted into the floor area below it (standing or set
// into the floor), into the back-wall area around its centre, or it stays under the ceiling; a floor
// furniture is pushed clear of the others by the room solver. What fits nowhere goes to the float tray.
class FurnitureHitSth : public MonoSingleton<FurnitureHitSth> {
  ENG_COMPONENT(FurnitureHitSth, MonoSingleton<FurnitureHitSth>)

 public:
  static constexpr float kEdgeInset = 0.01f;   // kept between a footprint and the floor's side edges
  static constexpr float kInGroundOrder = -5;  // rugs are drawn behind what stands on them
  static constexpr float kViewHalfHeight = 5.4f;

  static void describe(eng::FieldTable<FurnitureHitSth>&) {}

  // The floor entry: a footprint above the floor's "DropPoint" floats; otherwise the first floor area
  // straight below the (fitted) point takes it, standing or set into the floor.
  void HitFloor(Furniture& f, glm::vec3 point, bool inGround);
  void HitGround(Furniture& f, Vessel& targetVessel);
  void HitInGround(Furniture& f, Vessel& targetVessel);
  // The wall entry: the first wall area holding the footprint's centre takes it, when it is wide and
  // high enough.
  void HitWall(Furniture& f);
  void HitFrontWall(Furniture& f, Vessel& targetVessel);
  // A ceiling piece stays where its drag left it.
  void HitCeiling(Furniture& f);

  // The world corners of a container's outline, in x and y.
  static std::vector<glm::vec2> Polygon(const Vessel& v);
  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

 private:
  void ToTray(Furniture& f);
  void Place(Furniture& f, Vessel& v, const eng::Bounds& from, const eng::Bounds& to, bool depthSort);
};

}  // namespace game
