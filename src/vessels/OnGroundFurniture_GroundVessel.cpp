/*
 * A container in front of standing furniture that keeps no items itself: it passes them to the
 * container found above it in the hierarchy, with the drop height moved just in front of the
 * furniture's footprint. Without such a container, an item put in is left untouched.
 */
#include "vessels/OnGroundFurniture_GroundVessel.h"

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "foundation/MyUtil.h"
#include "vessels/Goods.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(OnGroundFurniture_GroundVessel)

OnGroundFurniture_GroundVessel::OnGroundFurniture_GroundVessel() { Mytitle = _MyTitleEnum::groundVessel; }

void OnGroundFurniture_GroundVessel::describe(eng::FieldTable<OnGroundFurniture_GroundVessel>& t) {
  t.field("coll2D", &OnGroundFurniture_GroundVessel::coll2D);
}

void OnGroundFurniture_GroundVessel::onStart() {
  Vessel::onStart();
  coll2D = thisColl();
  // Local depth becomes half the footprint's height, so a footprint 2 high gives z 1.
  if (eng::Collider2D* c = coll2D.get()) MyUtil::SetLocalZ(node(), c->bounds().extents.y);
}

Vessel* OnGroundFurniture_GroundVessel::FloorVessel() {
  eng::Node* parent = node().parent();
  return parent ? parent->getComponentInParent<Vessel>() : nullptr;
}

glm::vec3 OnGroundFurniture_GroundVessel::LandingPoint(glm::vec3 dropPos) {
  // Looks the collider up directly while coll2D is not yet set, as before onStart.
  eng::Collider2D* c = coll2D.get() ? coll2D.get() : thisColl();
  const float bottom = c ? c->bounds().min().y : node().position().y;
  return {dropPos.x, bottom - kInFront, dropPos.z};
}

void OnGroundFurniture_GroundVessel::InVessel(Goods& goods, glm::vec3 dropPos) {
  HowDoInVessel(goods, dropPos);
}

void OnGroundFurniture_GroundVessel::HowDoInVessel(Goods& goods, glm::vec3 dropPos) {
  if (Vessel* floor = FloorVessel()) floor->InVessel(goods, LandingPoint(dropPos));
}

glm::vec3 OnGroundFurniture_GroundVessel::InVesselEndPos(Goods& goods, glm::vec3 dropPos) {
  Vessel* floor = FloorVessel();
  if (!floor) return glm::vec3(0);
  glm::vec3 end{0};
  if (eng::BoxCollider* coll = goods.thisColl())
    goods.hitSth()._HitRock(*coll, dropPos, *floor, end, eng::Ease::Unset);
  // The end is local to the floor, so it goes through world space into this node's frame: floor x
  // 3, end x 2 and node x 4 give 1. Ease Unset sorts the item without moving it.
  return end + floor->node().position() - node().position();
}

}  // namespace game
