/*
 * Carries a loose garment from touch to landing. Picking it up enlarges it, turns it upright and
 * lifts it above the rest; letting go tries a dressable thing nearby, then a character, then the
 * ordinary vessels. A garment taken off another item receives that item's touch through
 * TakeFingerFrom and enters by the same MouseDown, so both ways of picking it up share one path.
 */
#include "dressup/UndressedClothes.h"

#include "dressup/ClothesExchange.h"
#include "dressup/SetClothes.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyConst.h"
#include "foundation/MyUtil.h"
#include "input/DragMoveCam.h"
#include "scenes/MyGlobal.h"
#include "vessels/ActiveScene.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(UndressedClothes)

UndressedClothes::UndressedClothes() { PieceDefaults(); }

void UndressedClothes::describe(eng::FieldTable<UndressedClothes>& t) {
  t.field("clothesName", &UndressedClothes::clothesName)
      .field("clothesColl", &UndressedClothes::clothesColl)
      .field("target_Tf", &UndressedClothes::target_Tf);
}

// Run after Goods::Reset as well as at construction, so a reused piece gets the same values as a
// new one.
void UndressedClothes::PieceDefaults() {
  hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock, _MyTitleEnum::chair,
               _MyTitleEnum::shelf};
  canMove = true;
}

void UndressedClothes::Reset() {
  Goods::Reset();
  PieceDefaults();
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = true;
}

void UndressedClothes::onCreate() {
  Goods::onCreate();
  clothesColl = getComponent<eng::BoxCollider>();
  // Taken before any drag enlarges the piece; MouseDown, MouseUp and onDisable all work from this
  // size, so repeated picks do not add up.
  startScale = node().localScale();
}

void UndressedClothes::onStart() {
  Goods::onStart();
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = true;
  SetClothes(clothesName);
  // The finger that took it off a hanger was lifted before the piece's first frame: let it go now.
  if (handedOver_ && !IsHeld()) MouseUp();
}

void UndressedClothes::onDisable() {
  TouchItem::onDisable();
  // The piece can be switched off in the middle of a scale tween, as MouseUp does when it dresses
  // something. Restoring the size here keeps its next use from starting enlarged.
  node().setLocalScale(startScale);
  KillTweens();
  target_Tf.reset();
}

void UndressedClothes::SetClothes(const std::string& name) {
  clothesName = name;
  auto* sr = node().getComponentInChildren<eng::SpriteRenderer>(true);
  if (!sr || name.empty()) return;
  const auto& groups = MyGlobal::Instance(runtime()).allClothes_Spr;
  // The group is keyed by the outfit and the picture by outfit plus suffix: for "a" this looks in
  // group "a" for "a_hold". If either is absent the old picture stays and an error is logged.
  const std::string hold = name + "_hold";
  if (auto g = groups.find(name); g != groups.end())
    if (auto it = g->second.find(hold); it != g->second.end() && it->second) {
      sr->sprite = it->second->path;
      return;
    }
  runtime().log().error("clothes: no picture \"yifu/" + hold + "\" for the loose " + name);
}

void UndressedClothes::TakeFingerFrom(TouchItem& from) {
  // The touch state must be complete before MouseDown begins the hold. The handedOver_ mark stays
  // until MouseUp clears it, which lets onStart notice a release it has yet to act on.
  FingerID = from.FingerID;
  touchOn = true;
  startTouchPos_W = from.startTouchPos_W;
  touchPos_W = from.touchPos_W;
  touchPos = from.touchPos;
  hitUI = false;
  handedOver_ = true;
  MouseDown();
}

void UndressedClothes::MouseDown() {
  canMove = true;
  KillTweens();
  MoveToActiveScene(node());
  eng::TweenManager& tweens = runtime().tweens();
  scaleTween = tweens.scaleTo(node(), startScale * MyConst::dragScale, 0.1f);
  rotateTween = tweens.rotateTo(node(), {0, 0, 0}, 0.2f);
  SetThisSortingOrder(MyConst::DragAddSorting);
  MyUtil::SetZ(node(), MyGlobal::Instance(runtime()).DragZ());
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = true;
}

void UndressedClothes::OnTouchDrag() {
  if (eng::BoxCollider* box = clothesColl.live()) hitSth()._HitHand_OnDrag(*box, target_Tf);
}

void UndressedClothes::MouseUp() {
  handedOver_ = false;
  SetThisSortingOrder(0);
  // Only the scale tween is replaced; a turn to upright that is still running may finish.
  scaleTween.kill();
  scaleTween = runtime().tweens().scaleTo(node(), startScale, 0.1f);
  eng::BoxCollider* box = clothesColl.live();
  const glm::vec2 centre = box ? glm::vec2(box->worldBounds().center) : glm::vec2(node().position());
  if (game::SetClothes* target = ClothesExchange::TargetNear(runtime(), centre, clothesName)) {
    // Dress needs the name after this piece has gone back to the pool, where its own clothesName
    // may be given another value.
    const std::string outfit = clothesName;
    // Into the pool first: the exchange may take a loose piece, and must not take this one.
    KillTweens();
    node().setPosition({0, 15, 0});
    node().setActive(false);
    ClothesExchange::Dress(*target, outfit, true);
    return;
  }
  // The ordinary landing runs only when no character has taken the piece.
  if (!hitSth().HitCharaVessel(*this)) HitVessel();
}

}  // namespace game
