/*
 * Switches a floor furniture's footprint collider between two sizes as its border is shown and
 * hidden, and turns its item surface off and on. onStart() finds the surface and the box on the
 * footprint node and records both sizes, which the border handlers later write back through
 * SetFootprint(). The rope chair differs only in limiting its height.
 */
#include "furniture/Furniture_OnGround.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Node.h"
#include "furniture/BoundsCodec.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(Furniture_OnGround)
ENG_REGISTER_COMPONENT(Furniture_OnGround_RopeChair)

void Furniture_OnGround::describe(eng::FieldTable<Furniture_OnGround>& t) {
  t.field("ground_Vessel", &Furniture_OnGround::ground_Vessel)
      .field("groundSpace_BoxColl2D", &Furniture_OnGround::groundSpace_BoxColl2D)
      .field("furnitureGroundSpace_Bounds", &Furniture_OnGround::furnitureGroundSpace_Bounds)
      .field("furnitureWhole_Bounds", &Furniture_OnGround::furnitureWhole_Bounds);
}

void Furniture_OnGround::onStart() {
  Furniture::onStart();
  eng::Collider2D* foot = groundSpace_Coll2D.get();
  if (!foot) return;
  ground_Vessel = foot->node().getComponent<Vessel>();
  groundSpace_BoxColl2D = foot->node().getComponent<eng::BoxCollider2D>();
  eng::BoxCollider2D* box = groundSpace_BoxColl2D.get();
  if (!box) return;
  // Bounds hold a centre and half sizes: a box of 2 by 1 is kept as 1 by 0.5, and size() gives 2
  // by 1 again. It must be read before the first SetFootprint(), which overwrites the authored
  // values.
  furnitureGroundSpace_Bounds = {glm::vec3(box->offset, 0), glm::vec3(box->size * 0.5f, 0)};
  if (eng::BoxCollider* touch = thisColl()) furnitureWhole_Bounds = {touch->center, touch->size * 0.5f};
  Vessel* surface = ground_Vessel.get();
  // A surface with canPutBack set gets no handlers and keeps its authored footprint throughout.
  if (surface && !surface->canPutBack) {
    onShowBorder.add(*this, [this] { SetFootprint(furnitureGroundSpace_Bounds); });
    onHideBorder.add(*this, [this] { SetFootprint(furnitureWhole_Bounds); });
  }
}

void Furniture_OnGround::SetFootprint(const eng::Bounds& b) {
  if (eng::BoxCollider2D* box = groundSpace_BoxColl2D.get()) {
    box->offset = glm::vec2(b.center);
    box->size = glm::vec2(b.size());
  }
}

void Furniture_OnGround::OnFurnitureOutBanshi() {
  Furniture::OnFurnitureOutBanshi();
  // Stays off until PutOnFloor() is called.
  if (Vessel* v = ground_Vessel.get()) v->setEnabled(false);
}

void Furniture_OnGround::PutOnFloor() {
  if (Vessel* v = ground_Vessel.get()) v->setEnabled(true);
}

void Furniture_OnGround_RopeChair::SetPosition(glm::vec3 world) {
  // Limits the node's own position, not its edges: a y of 7 becomes 5.4, and -6 becomes -5.4.
  world.y = std::clamp(world.y, -kViewHalfHeight, kViewHalfHeight);
  node().setPosition(world);
}

}  // namespace game
