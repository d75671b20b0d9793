/*
 * Carries an outfit under the finger and settles where it ends up. _StartDrag shows the outfit and
 * arms canMove, OnTouchDrag looks for a hand below, and _MouseUp disarms it and hands the outfit
 * to a wearer or to a loose piece. TakeFingerFrom lets a drag begin on an object that was not
 * itself touched. The figure is switched off at the end of each drag, and the outfit lives on by
 * name only.
 */
#include "dressup/DragedClothes.h"

#include "dressup/ClothesExchange.h"
#include "dressup/OutfitPieces.h"
#include "dressup/SetClothes.h"
#include "dressup/UndressedClothes.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "foundation/MyConst.h"
#include "foundation/MyUtil.h"
#include "input/DragMoveCam.h"
#include "scenes/MyGlobal.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(DragedClothes)

void DragedClothes::describe(eng::FieldTable<DragedClothes>& t) {
  t.field("clothesName", &DragedClothes::clothesName)
      .field("clothesColl", &DragedClothes::clothesColl)
      .field("target_Tf", &DragedClothes::target_Tf);
}

void DragedClothes::onCreate() {
  Goods::onCreate();
  clothesColl = getComponent<eng::BoxCollider>();
  floorClothes = runtime().resources().loadTemplate("FloorClothes");
  SetClothes* clothes = getComponent<SetClothes>();
  if (!clothes) clothes = &node().addComponent<SetClothes>();
  pieces_ = std::make_shared<OutfitPieces>(node());
  // The callbacks capture this local shared pointer rather than `this`, so they keep the pieces
  // alive by themselves.
  auto pieces = pieces_;
  eng::Ref<SetClothes> self(clothes);
  clothes->undressClothes.add(*this, [pieces] { pieces->Clear(); });
  clothes->changeClothes.add(*this, [pieces, self](const std::string& name) {
    if (SetClothes* s = self.get()) pieces->Draw(*s, name);
  });
}

void DragedClothes::onStart() {
  Goods::onStart();
  // A handed-over finger may already be gone by the time the object starts; the drop is then done
  // here, or the figure would stay hanging.
  if (handedOver_ && !IsHeld()) _MouseUp();
}

void DragedClothes::_StartDrag(const std::string& name) {
  clothesName = name;
  if (SetClothes* clothes = getComponent<SetClothes>()) clothes->ChangeClothes(name);
  canMove = true;
  if (DragMoveCam* cam = getComponent<DragMoveCam>()) cam->canMove = true;
  SetThisSortingOrder(MyConst::DragAddSorting);
  MyUtil::SetZ(node(), MyGlobal::Instance(runtime()).DragZ());
}

// Copies the touch state of `from` but leaves `from` itself unchanged; the caller must clear its
// finger, or both would follow the same one.
void DragedClothes::TakeFingerFrom(TouchItem& from) {
  FingerID = from.FingerID;
  touchOn = true;
  startTouchPos_W = from.startTouchPos_W;
  touchPos_W = from.touchPos_W;
  touchPos = from.touchPos;
  hitUI = false;
  handedOver_ = true;
}

void DragedClothes::OnTouchDrag() {
  if (eng::BoxCollider* box = clothesColl.live()) hitSth()._HitHand_OnDrag(*box, target_Tf);
}

void DragedClothes::MouseUp() { _MouseUp(); }

void DragedClothes::_MouseUp() {
  eng::Runtime& rt = runtime();
  rt.log().debug("MouseUp");
  handedOver_ = false;
  // canMove is true only between _StartDrag and the first release, so a second call for the same
  // drag stops here.
  if (!canMove) return;
  canMove = false;
  SetThisSortingOrder(0);

  eng::BoxCollider* box = clothesColl.live();
  SetClothes* target = nullptr;
  if (box) {
    // Taken before the node is moved away below, since the overlap must be tested where the
    // garment was let go.
    const eng::Bounds mine = box->worldBounds();
    for (SetClothes* s : hitSth().FindAllTypes<SetClothes>()) {
      // Skips this figure, things of the same name and other dragged figures, which carry
      // SetClothes as well.
      if (s->node().name() == node().name() || s->node().getComponent<DragedClothes>()) continue;
      eng::Node* body = s->node().find("Body");
      eng::Collider2D* coll = body ? body->getComponent<eng::Collider2D>() : nullptr;
      if (!coll || !coll->isActiveAndEnabled() || !MyUtil::Intersects_IgnoreZ(coll->bounds(), mine)) continue;
      if (!s->CanWear(clothesName)) continue;
      // The first match in the search order wins; unlike ClothesExchange::TargetNear, there is no
      // sorting by depth.
      target = s;
      break;
    }
  }
  // Outfit and place are copied first, because the node is moved and switched off before they are
  // used.
  const std::string outfit = clothesName;
  const glm::vec3 at = node().position();
  node().setPosition({0, 15, 0});
  node().setActive(false);
  if (target) {
    ClothesExchange::Dress(*target, outfit, false);
    return;
  }
  // A hand it was carried over, or a head under it, takes the garment; else it falls.
  if (UndressedClothes* piece = ClothesExchange::MakeLoosePiece(rt, outfit, at))
    if (!hitSth().HitCharaVessel(*piece)) piece->HitVessel();
}

}  // namespace game
