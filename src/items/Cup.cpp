/*
 * Carries a cup through being picked up, dragged, drunk from and let go, on top of what Goods
 * does. Its content is held in two places, the isEmpty flag and the active state of the drink
 * children, and SetFull and SetEmpty touch only the children, so a caller has to change the flag
 * too. MouseDown lifts the cup into the active scene, OnTouchDrag looks for a hand, a mouth or the
 * trash below it, and MouseUp decides where it lands.
 */
#include "items/Cup.h"

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyConst.h"
#include "foundation/MyUtil.h"
#include "input/DragMoveCam.h"
#include "items/food/FoodTitle.h"
#include "scenes/MyGlobal.h"
#include "vessels/ActiveScene.h"
#include "vessels/HitSth.h"
#include "vessels/MyTitle.h"

namespace game {

ENG_REGISTER_COMPONENT(Cup)

Cup::Cup() { CupDefaults(); }

void Cup::describe(eng::FieldTable<Cup>& t) {
  t.field("hand_Tf", &Cup::hand_Tf).field("isEmpty", &Cup::isEmpty);
}

// Shared by the constructor and Reset, so a reset cup gets the same hit targets and permissions as
// a new one.
void Cup::CupDefaults() {
  hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock,
               _MyTitleEnum::chair,  _MyTitleEnum::shelf,        _MyTitleEnum::cup};
  canInTrash = true;
  canHitCharacter = true;
  canRebuild = true;
}

// A cup is found by the sources that pour into it, as water; it never combines.
void Cup::SetUpFoodTitle() {
  FoodTitle* title = node().getComponent<FoodTitle>();
  if (!title) title = &node().addComponent<FoodTitle>();
  if (title->foodType != FoodEnum::water) {
    // Listed under its kind while enabled: off and on again lists it under the new one.
    const bool listed = title->enabled();
    title->setEnabled(false);
    title->foodType = FoodEnum::water;
    title->setEnabled(listed);
  }
  title->canComplate = false;
}

void Cup::Reset() {
  // The base goes first, so that the cup's own defaults are the last ones written.
  Goods::Reset();
  CupDefaults();
  SetUpFoodTitle();
}

void Cup::onCreate() {
  Goods::onCreate();
  SetUpFoodTitle();
}

void Cup::onStart() {
  Goods::onStart();
  // A cup saved as full keeps its drink children as they were set up; an empty one has them all
  // hidden, whatever was left visible.
  if (!isEmpty) {
    ChangeCupState(false);
  } else {
    SetEmpty();
    ChangeCupState(true);
  }
}

eng::Node* Cup::DrinkChild(std::string_view waterName) const {
  return node().find(std::string(kDrinkPrefix) + std::string(waterName));
}

void Cup::SetFull(const std::string& waterName) {
  // A name without a matching child changes nothing, and other drinks already shown are not
  // hidden, so call this on an empty cup.
  if (eng::Node* drink = DrinkChild(waterName)) drink->setActive(true);
}

void Cup::SetEmpty() {
  for (const auto& child : node().children())
    if (child->name().starts_with(kDrinkPrefix)) child->setActive(false);
}

int Cup::ShownDrinks() const {
  int shown = 0;
  for (const auto& child : node().children())
    if (child->name().starts_with(kDrinkPrefix) && child->activeSelf()) ++shown;
  return shown;
}

void Cup::MouseDown() {
  canMove = true;
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = true;
  // Tweens from an earlier grab or release would otherwise work against the ones started below.
  KillTweens();
  MoveToActiveScene(node());
  eng::TweenManager& tweens = runtime().tweens();
  scaleTween = tweens.scaleTo(node(), MyConst::dragScale, 0.1f);
  rotateTween = tweens.rotateTo(node(), {0, 0, 0}, 0.2f);
  SetThisSortingOrder(MyConst::DragAddSorting);
  MyUtil::SetZ(node(), MyGlobal::Instance(runtime()).DragZ());
}

void Cup::OnTouchDrag() {
  eng::BoxCollider* box = thisColl();
  if (!box) return;
  HitSth& hits = hitSth();
  hits._HitHand_OnDrag(*box, hand_Tf);
  eng::Ref<eng::Node> mouth;
  if (!isEmpty && hits._HitMouth_OnDrag(*box, mouth)) {
    // The cup is emptied before the mouth is told, so onEatFood already sees it empty, and the
    // next drag call skips the mouth test instead of drinking twice.
    ChangeCupState(true);
    SetEmpty();
    eng::Node* m = mouth.get();
    if (MyTitle* slot = m ? m->getComponent<MyTitle>() : nullptr) slot->onEatFood(this);
    if (m) {
      MyGlobal& global = MyGlobal::Instance(runtime());
      global.ShowEffect(global.Smoke_Food(), m->position());
    }
    AudioManager::Instance(runtime()).PlaySound(SoundType::drink);
  }
  // The trash is considered only while no hand is under the cup.
  if (!hand_Tf.get() && canInTrash) hits._HitVessel_OnDrag(*box, _MyTitleEnum::trash);
}

void Cup::MouseUp() {
  canMove = false;
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = false;
  // The growing tween may still be running after a quick tap. Rotation needs no undoing here,
  // since the drag turned the cup to zero.
  scaleTween.kill();
  scaleTween = runtime().tweens().scaleTo(node(), 1.f, 0.1f);
  SetThisSortingOrder(0);
  // A character gets the first claim; the ordinary containers and ground are tried only when
  // HitCharaVessel returns false.
  if (!hitSth().HitCharaVessel(*this)) HitVessel();
}

void Cup::RebuildThis() {
  // The parent comes first, because the start position and scale are local to it.
  node().setParent(startParent.get(), false);
  node().setLocalPosition(startPos);
  node().setLocalScale(startScale);
  SetThisSortingOrder(startSortingOrder);
}

// The drink it held stays in it.
void Cup::RebuildAndInVessel() {
  RebuildThis();
  Goods::RebuildAndInVessel();
}

}  // namespace game
