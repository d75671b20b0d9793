/*
 * Handles a simple draggable item on top of Goods. MouseDown stops old tweens, moves the toy into
 * the active scene and tilts, enlarges and raises it; OnTouchDrag checks what lies below; MouseUp
 * undoes the tilt and size and then looks for a place to land. The checks during the drag and on
 * release sit in two virtual methods, so a derived toy can replace them and keep the rest of the
 * handling.
 */
#include "items/Toys.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyConst.h"
#include "foundation/MyUtil.h"
#include "input/DragMoveCam.h"
#include "scenes/MyGlobal.h"
#include "vessels/ActiveScene.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(Toys)

Toys::Toys() { ToyDefaults(); }

void Toys::describe(eng::FieldTable<Toys>& t) {
  t.field("hand_Tf", &Toys::hand_Tf).field("DragRotateZ", &Toys::DragRotateZ);
}

// Run by both the constructor and Reset, so the two cannot drift apart.
void Toys::ToyDefaults() {
  hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock, _MyTitleEnum::chair,
               _MyTitleEnum::shelf};
  canHitCharacter = true;
  canRebuild = true;
  canInTrash = true;
}

void Toys::Reset() {
  // The base resets first; the other order would let it overwrite the toy's own values.
  Goods::Reset();
  ToyDefaults();
}

void Toys::MouseDown() {
  canMove = true;
  KillTweens();
  MoveToActiveScene(node());
  eng::TweenManager& tweens = runtime().tweens();
  rotateTween = tweens.rotateTo(node(), {0, 0, DragRotateZ}, 0.2f);
  SetThisSortingOrder(MyConst::DragAddSorting);
  scaleTween = tweens.scaleTo(node(), MyConst::dragScale, 0.1f);
  MyUtil::SetZ(node(), MyGlobal::Instance(runtime()).DragZ());
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = true;
}

void Toys::OnTouchDrag() { ToHitVesselOnDrag(); }

void Toys::ToHitVesselOnDrag() {
  eng::BoxCollider* box = thisColl();
  if (!box) return;
  if (canHitCharacter) hitSth()._HitHand_OnDrag(*box, hand_Tf);
  // A hand under the toy takes precedence, and the trash is not tested while there is one.
  if (!hand_Tf.get() && canInTrash) hitSth()._HitVessel_OnDrag(*box, _MyTitleEnum::trash);
}

void Toys::MouseUp() {
  canMove = false;
  eng::TweenManager& tweens = runtime().tweens();
  scaleTween.kill();
  scaleTween = tweens.scaleTo(node(), 1.f, 0.1f);
  // Released within 0.2 s, the toy is still tilting, so that tween is ended before the one back to
  // upright starts.
  rotateTween.kill();
  rotateTween = tweens.rotateTo(node(), {0, 0, 0}, 0.2f);
  SetThisSortingOrder(0);
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = false;
  // Comes last, after the drag state is cleared, so that the landing code finds a toy that is no
  // longer held.
  ToHitAllVessel();
}

void Toys::ToHitAllVessel() {
  // HitVessel is the fallback for a toy that no character took.
  if (!hitSth().HitCharaVessel(*this)) HitVessel();
}

void Toys::RebuildThis() {
  // Position and scale are local values, so they are set only once the start parent is back in
  // place.
  node().setParent(startParent.get(), false);
  node().setLocalPosition(startPos);
  node().setLocalScale(startScale);
  SetThisSortingOrder(startSortingOrder);
}

void Toys::RebuildAndInVessel() {
  // The toy is put back at its start before the base goes on with its own part of the rebuild.
  RebuildThis();
  Goods::RebuildAndInVessel();
}

}  // namespace game
