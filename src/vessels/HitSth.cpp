/*
 * Decides what a dragged or released item meets on characters and containers, and plays the
 * reappearance of an item that comes back. The drag methods run every frame and keep no state of
 * their own: the arm's current angle tells whether it still has to be turned. A release tries body
 * slots from the front-most character backwards. RebuildAnim switches the item and its container
 * off, chains its tweens through the item's handles, and leaves WatchRebuild to switch both on
 * again if the chain is cut short.
 */
#include "vessels/HitSth.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/MyConst.h"
#include "foundation/MyUtil.h"
#include "props/OpenCloseShelf_Coll.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"
#include "vessels/ActiveScene.h"
#include "vessels/Goods.h"
#include "vessels/ICharaVesselPar.h"
#include "vessels/MyHelper.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(HitSth)

const std::map<_MyTitleEnum, float> HitSth::hitCharaVesselDis{{_MyTitleEnum::characters_body, 0.7f}};

namespace {

// Inside a cupboard that is shut (the fridge's shelves and food): nothing there takes part in touches
// or drops until it opens, also after a respawn put something back in.
bool InsideShutCupboard(const eng::Node& n) {
  // The nearest cupboard above decides, and the search ends there. Only what lies in its
  // opened_Obj counts as shut away; a cupboard without one hides nothing.
  for (eng::Node* up = n.parent(); up; up = up->parent())
    if (auto* cupboard = up->getComponent<OpenCloseShelf_Coll>()) {
      eng::Node* inside = cupboard->opened_Obj.live();
      return !cupboard->isOpened && inside && (n.isChildOf(*inside) || &n == inside);
    }
  return false;
}

// Item and container are checked separately, and either may be null. After an undisturbed
// animation this runs twice, once on landing and once from WatchRebuild.
void SwitchBackOn(eng::BoxCollider* coll, Vessel* container) {
  if (coll && !InsideShutCupboard(coll->node())) coll->setEnabled(true);
  if (container && !InsideShutCupboard(container->node())) container->SetVesselCanUse(true);
}

}  // namespace

void HitSth::describe(eng::FieldTable<HitSth>&) {}

void HitSth::_HitHand_OnDrag(eng::BoxCollider& itemColl, eng::Ref<eng::Node>& hand) {
  hand.reset();
  Goods* goods = itemColl.node().getComponent<Goods>();
  if (!goods || !goods->canHitCharacter) return;

  // Every hand of every character, front-most first; the walk skips those that take no part.
  std::vector<ICharaSlot*> hands;
  if (DontDestory* keeper = DontDestory::Existing(runtime())) {
    auto it = keeper->AllCharaVesselDic.find(_MyTitleEnum::characters_hand);
    if (it != keeper->AllCharaVesselDic.end())
      for (const eng::Ref<eng::Component>& ref : it->second)
        if (auto* slot = dynamic_cast<ICharaSlot*>(ref.live())) hands.push_back(slot);
  }
  // A smaller z is nearer the front. Hands at equal depth keep the order they are registered in.
  std::stable_sort(hands.begin(), hands.end(), [](ICharaSlot* a, ICharaSlot* b) {
    return a->SlotNode().position().z < b->SlotNode().position().z;
  });

  const eng::Bounds box = itemColl.worldBounds();
  eng::TweenManager& tweens = runtime().tweens();
  // Kills the arm's running turn first, so that two turns never pull at the same arm.
  auto turnArm = [&](eng::Node& arm, float z) {
    tweens.killTweensOf(arm);
    tweens.localRotateTo(arm, {0, 0, z}, 0.2f);
  };
  // Hands in front of the one found may have their arms lowered on the way. The walk ends at that
  // hand, so those behind it are left as they are this frame.
  for (ICharaSlot* slot : hands) {
    if (!slot->SlotUsable()) continue;
    eng::Node& arm = slot->SlotNode();
    const bool left = arm.name() == "LArm", right = arm.name() == "RArm";
    const float angle = arm.localEuler().z;  // 0 to 360: a lifted left arm reads 345
    if (MyUtil::Contains_IgnoreZ(box, slot->HitPoint())) {
      if (left || right) {
        // A covered arm that cannot hold anything is passed over, and a hand behind it can still
        // be found.
        if (!slot->CanHold()) continue;
        // Only an arm at rest starts to lift. On the next frame it may read 5, or 355 for a left
        // one, and the running turn is left to finish instead of starting over.
        if (angle <= 0.01f) turnArm(arm, left ? -15.f : 15.f);
      }
      hand = &arm;
      return;
    }
    // An arm that holds something stays as it is when the dragged item moves off.
    if (!slot->CanHold() || slot->IsHolding()) continue;
    if ((left && angle >= 344.99f) || (right && angle >= 14.99f)) turnArm(arm, 0);
  }
}

void HitSth::_HitVessel_OnDrag(eng::BoxCollider& itemColl, _MyTitleEnum title) {
  const glm::vec3 p = itemColl.node().position();
  // The containers are collected before any is told, and checked again before each call, because a
  // hover handler may change the scene.
  std::vector<eng::Ref<Vessel>> hovered;
  for (const eng::RaycastHit2D& hit : runtime().physics().raycast2DAll({p.x, p.y}, {0, -1}))
    if (Vessel* v = hit.collider->node().getComponent<Vessel>(); v && v->Mytitle == title)
      hovered.push_back(v);
  for (auto& v : hovered)
    if (Vessel* live = v.live()) live->HitSth_Drag();
}

// Character comes before category: a front character whose hands are full but whose characters_Tou
// slot accepts the item gets it before the free hand of one behind. Among one character's slots
// the category listed first wins, unlike hitTitles in a drop. A category that is no body slot is
// logged but still tried.
bool HitSth::HitCharaVessel(Goods& goods) {
  static const _MyTitleEnum kBody[] = {_MyTitleEnum::characters_hand, _MyTitleEnum::characters_Tou,
                                       _MyTitleEnum::characters_Wing, _MyTitleEnum::character_Mouth};
  for (_MyTitleEnum t : goods.hitCharaTitles)
    if (std::find(std::begin(kBody), std::end(kBody), t) == std::end(kBody))
      runtime().log().debug("HitSth: " + goods.node().path() +
                            " lists a category that is no body slot: " + std::string(eng::enumName(t)));

  std::vector<ICharaVesselPar*> carriers = FindAllTypes<ICharaVesselPar>();
  std::stable_sort(carriers.begin(), carriers.end(), [](ICharaVesselPar* a, ICharaVesselPar* b) {
    return a->ParNode().position().z < b->ParNode().position().z;
  });
  for (ICharaVesselPar* par : carriers)
    for (_MyTitleEnum t : goods.hitCharaTitles)
      for (ICharaSlot* slot : par->SlotsOf(t))
        if (slot && slot->CanInVessel(goods)) {
          slot->PutInVessel(goods);
          return true;
        }
  return false;
}

void HitSth::RebuildAnim(eng::BoxCollider& itemColl, Vessel* container) {
  Goods* goods = itemColl.node().getComponent<Goods>();
  eng::Node& item = itemColl.node();
  itemColl.setEnabled(false);
  if (container) container->SetVesselCanUse(false);

  const glm::vec3 rest = item.position();
  MyUtil::SetY(item, rest.y + 0.5f);
  // Has to be read before the scale is set to zero, or the item would grow to nothing.
  const glm::vec3 scale = item.localScale();
  item.setLocalScale(glm::vec3(0));

  eng::TweenManager& tweens = runtime().tweens();
  eng::Ref<Goods> goodsRef(goods);
  eng::Ref<eng::BoxCollider> collRef(itemColl);
  eng::Ref<Vessel> containerRef(container);
  eng::Ref<eng::Node> itemRef(item);
  auto landed = [collRef, containerRef] { SwitchBackOn(collRef.live(), containerRef.live()); };
  eng::TweenHandle grow =
      tweens.scaleTo(item, scale, 0.5f)
          .setDelay(kRebuildGrowDelay)
          .onComplete([&tweens, goodsRef, itemRef, rest, landed] {
            eng::Node* n = itemRef.get();
            if (!n) return;
            eng::TweenHandle drop =
                tweens.moveYTo(*n, rest.y, 0.3f).setEase(eng::Ease::OutBounce).onComplete(landed);
            // Kept in the item's handle so that a pick-up can stop the drop and WatchRebuild sees
            // that the animation goes on.
            if (Goods* g = goodsRef.get()) {
              g->moveY_Tween.kill();
              g->moveY_Tween = drop;
            }
          });
  if (goods) {
    goods->scaleTween.kill();
    goods->scaleTween = grow;
  }
  // A puff where it reappears, as it starts to grow.
  startRoutine(DelayToInvoke::DelayToInvokeDo(
      [this, itemRef, rest] {
        // The puff appears at the resting place, 0.5 below where the item hangs at that moment.
        if (!itemRef.live()) return;
        MyGlobal& global = MyGlobal::Instance(runtime());
        global.ShowEffect(global.SmokeChara_Effect(), rest);
      },
      kRebuildGrowDelay));
  // Whatever ends the animation early (its tweens killed, the item gone), the colliders come back.
  startRoutine(WatchRebuild(goodsRef, collRef, containerRef));
}

eng::Routine HitSth::WatchRebuild(eng::Ref<Goods> goods, eng::Ref<eng::BoxCollider> coll,
                                  eng::Ref<Vessel> container) {
  co_await eng::WaitFrames{1};
  // Growing and dropping follow each other, so the end is reached only when neither tween is
  // active. A destroyed item ends the loop too, and its container is still switched back on.
  while (Goods* g = goods.live()) {
    if (!g->scaleTween.isActive() && !g->moveY_Tween.isActive()) break;
    co_await eng::WaitFrames{1};
  }
  SwitchBackOn(coll.live(), container.live());
}

// The item leaves the slot's node and gets order 0 before the drop, so that a container taking it
// can set its own order last. The ray starts at dropPos, not at the item's position. A node
// without Goods is only moved and turned upright.
void HitSth::LastTfReInVessel(eng::Node& lastTf, glm::vec2 dropPos) {
  MoveToActiveScene(lastTf);
  Goods* goods = lastTf.getComponent<Goods>();
  if (goods) goods->SetThisSortingOrder(0);
  runtime().tweens().rotateTo(lastTf, {0, 0, 0}, 0.2f);
  if (goods) goods->HitVessel(dropPos);
}

}  // namespace game
