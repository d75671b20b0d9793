/*
 * Carries one food through a drag. Pressing lifts it into the active scene, dragging probes for a
 * hand or the bin, and releasing offers it to a character's vessel, then to a combination, and to
 * HitVessel only when both refuse. The partner table built at start is what the combining step
 * works with, and RebuildReset puts the food back from its start values.
 */
#include "items/food/Food.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/EventCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyConst.h"
#include "foundation/MyUtil.h"
#include "input/DragMoveCam.h"
#include "items/food/FoodTitle.h"
#include "scenes/MyGlobal.h"
#include "vessels/ActiveScene.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(Food)

Food::Food() { FoodDefaults(); }

void Food::describe(eng::FieldTable<Food>& t) {
  t.field("hand_Tf", &Food::hand_Tf)
      .field("startColor", &Food::startColor)
      .field("canRebuild_Trash_Eat", &Food::canRebuild_Trash_Eat)
      .field("compoundTarget", &Food::compoundTarget)
      .field("onFoodRebuild", &Food::onFoodRebuild);
}

// Runs from the constructor and again after Goods::Reset, so the food's own hit lists and flags
// win over what the base sets.
void Food::FoodDefaults() {
  hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock,
               _MyTitleEnum::chair,  _MyTitleEnum::shelf,        _MyTitleEnum::food};
  hitCharaTitles = {_MyTitleEnum::character_Mouth, _MyTitleEnum::characters_hand,
                    _MyTitleEnum::characters_Tou};
  canHitCharacter = true;
  canRebuild = true;
  canInTrash = true;
}

void Food::Reset() {
  Goods::Reset();
  FoodDefaults();
}

FoodTitle* Food::Title() { return node().getComponent<FoodTitle>(); }

// A food without a FoodTitle counts as other.
FoodEnum Food::Kind() {
  FoodTitle* title = Title();
  return title ? title->foodType : FoodEnum::other;
}

eng::SpriteRenderer* Food::FirstSprite() { return node().getComponentInChildren<eng::SpriteRenderer>(true); }

void Food::onStart() {
  Goods::onStart();
  if (eng::SpriteRenderer* sr = FirstSprite()) startColor = sr->color;

  // Partners from the game's combinations: every other kind of a combination this kind is part of.
  compoundTarget.clear();
  const FoodEnum own = Kind();
  for (const auto& [kinds, result] : MyGlobal::Instance(runtime()).compoundTarget) {
    if (std::find(kinds.begin(), kinds.end(), own) == kinds.end()) continue;
    // Skips the own kind once only, so a pair of equal kinds still works: for {A, A} the second A
    // is stored as partner. For {A, B, C} food A gets B and C, both with the same result.
    bool ownSkipped = false;
    for (FoodEnum k : kinds) {
      if (k == own && !ownSkipped) {
        ownSkipped = true;
        continue;
      }
      // emplace keeps an entry that is already there: when two combinations offer the same
      // partner, the first one visited wins.
      compoundTarget.emplace(k, result);
    }
  }
}

void Food::MouseDown() {
  canMove = true;
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = true;
  // The tweens of a release may still run when the food is grabbed again; two tweens would then
  // pull at the same scale.
  KillTweens();
  MoveToActiveScene(node());
  eng::TweenManager& tweens = runtime().tweens();
  rotateTween = tweens.rotateTo(node(), {0, 0, 0}, 0.2f);
  SetThisSortingOrder(MyConst::DragAddSorting);
  scaleTween = tweens.scaleTo(node(), MyConst::dragScale, 0.1f);
  MyUtil::SetZ(node(), MyGlobal::Instance(runtime()).DragZ());
}

void Food::OnTouchDrag() {
  eng::BoxCollider* box = thisColl();
  if (!box) return;
  hitSth()._HitHand_OnDrag(*box, hand_Tf);
  // A hand goes before the bin, which is probed only while no hand is held in hand_Tf.
  if (!hand_Tf.get() && canInTrash) hitSth()._HitVessel_OnDrag(*box, _MyTitleEnum::trash);
}

void Food::MouseUp() {
  canMove = false;
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = false;
  KillTweens();
  eng::TweenManager& tweens = runtime().tweens();
  scaleTween = tweens.scaleTo(node(), 1.f, 0.1f);
  rotateTween = tweens.rotateTo(node(), {0, 0, 0}, 0.2f);
  SetThisSortingOrder(0);
  if (hitSth().HitCharaVessel(*this)) return;
  if (ComplateFood()) return;
  HitVessel();
}

bool Food::ComplateFood() {
  eng::BoxCollider* box = thisColl();
  // Without a collider nothing can overlap, so the release goes on to HitVessel.
  if (!box) return false;
  MyGlobal& global = MyGlobal::Instance(runtime());
  return hitSth()._CompoundFood(*box, glm::vec3(1), compoundTarget, global.Smoke_Food());
}

void Food::RebuildReset() {
  // Raised before anything moves, so listeners still find the food where it ended up. Clearing
  // afterwards means a listener hears one return and must subscribe again for the next.
  onFoodRebuild(this);
  onFoodRebuild.clear();
  // The parent comes first, because the place and scale set next are local to it.
  node().setParent(startParent.get(), false);
  node().setLocalPosition(startPos);
  node().setLocalScale(glm::vec3(1));
  SetThisSortingOrder(startSortingOrder);
  if (eng::SpriteRenderer* sr = FirstSprite()) sr->color = startColor;
}

void Food::RebuildAndInVessel() {
  RebuildReset();
  Goods::RebuildAndInVessel();
}

}  // namespace game
