/*
 * Gives rugs, wall pieces and ceiling pieces their own way of being dropped, and ceiling pieces
 * their own way of being carried. Drops are handed to FurnitureHitSth.
 * Furniture_Ceiling::DragMove() has two states, told apart by isReadyDel: drawn to the delete tool
 * under the scene root, or sliding below the ceiling node with its height limited. Moving between
 * the two changes the parent.
 */
#include "furniture/Furniture_Sites.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "foundation/FindHelper.h"
#include "foundation/MyConst.h"
#include "furniture/FurnitureDel.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureHitSth.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "input/DragMoveCam.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(Furniture_InGround)
ENG_REGISTER_COMPONENT(Furniture_FrontWall)
ENG_REGISTER_COMPONENT(Furniture_Ceiling)

void Furniture_InGround::HitVessel(glm::vec3 point) {
  FurnitureHitSth::Instance(runtime()).HitFloor(*this, point, /*inGround=*/true);
}

void Furniture_FrontWall::HitVessel(glm::vec3) { FurnitureHitSth::Instance(runtime()).HitWall(*this); }

void Furniture_Ceiling::describe(eng::FieldTable<Furniture_Ceiling>& t) {
  t.field("upPoint", &Furniture_Ceiling::upPoint).field("downPoint", &Furniture_Ceiling::downPoint);
}

void Furniture_Ceiling::onStart() {
  Furniture::onStart();
  if (!upPoint.get()) upPoint = FindHelper::FindChild(node(), "UpPoint");
  if (!downPoint.get()) downPoint = FindHelper::FindChild(node(), "DownPoint");
}

eng::Node* Furniture_Ceiling::CeilingParent() const {
  // Falls back to the active scene's root when there is no registry or no ceiling node. That can
  // be null too, so callers test the result.
  if (FurnitureSceneGlobal* registry = Registry())
    if (eng::Node* c = registry->ceiling_Par.get()) return c;
  return MyGlobal::Instance(runtime()).ActiveScene_Tf();
}

void Furniture_Ceiling::OnFurnitureOutBanshi() {
  if (eng::Node* c = CeilingParent()) node().setParent(c, true);
}

void Furniture_Ceiling::DragMove() {
  eng::Runtime& rt = runtime();
  if (NearDelTool()) {
    // Parent and sorting change just once, on entering the tool's reach; the tween below is
    // restarted on every call.
    if (!isReadyDel) {
      if (eng::Node* root = MyGlobal::Instance(rt).ActiveScene_Tf()) node().setParent(root, true);
      SetThisSortingOrder(MyConst::DragAddSorting);
    }
    FurnitureDel* del = FurnitureGlobal::Instance(rt).DelTool();
    move_Tween.kill();
    glm::vec3 at = del->node().position();
    // Keeps the piece's own depth, so the pull towards the tool is in x and y alone.
    at.z = node().position().z;
    move_Tween = rt.tweens().moveTo(node(), at, kDelToolMoveSeconds);
    if (DragMoveCam* pan = dragMoveCam.live()) pan->canMove = false;
    isReadyDel = true;
    return;
  }
  // Undoes the move to the scene root made on entering the tool's reach.
  if (isReadyDel)
    if (eng::Node* c = CeilingParent()) node().setParent(c, true);
  LeaveDelTool();
  const float h = touchPos_W.y + offset.y;
  const float up = upPoint.get() ? upPoint.get()->localPosition().y : 0;
  const float down = downPoint.get() ? downPoint.get()->localPosition().y : 0;
  // Clamped so that the top of the view lies between the two points; with lo above hi, lo wins.
  const float lo = kViewTop - up, hi = kViewTop - down;
  const float y = h < lo ? lo : (h > hi ? hi : h);
  // Depth follows the unclamped height h, limited to -1 and 1: h of 3 gives z 0.3 even where y was
  // raised to 4.4.
  node().setPosition({touchPos_W.x + offset.x, y, std::clamp(0.1f * h, -1.f, 1.f)});
  // Uses the local y just set, so it must follow setPosition(). Lower pieces get higher numbers:
  // -2.5 gives 1250, and 1.5 gives 850.
  SetThisSortingOrder(1000 + int(std::trunc(node().localPosition().y * -100)));
  if (DragMoveCam* pan = dragMoveCam.live()) pan->MouseDrag();
}

void Furniture_Ceiling::HitVessel() { FurnitureHitSth::Instance(runtime()).HitCeiling(*this); }

}  // namespace game
