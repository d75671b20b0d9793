/*
 * Runs the shared life of a container's items. InVessel is the entry point: PutInSth adopts the
 * item and evicts the oldest one on overflow, ApplySetFull sends the evicted one on its way, and
 * then HowDoInVessel places the newcomer through _HitRock. GetOutVessel is the reverse path, used
 * for evictions too. The index arithmetic relies on the children being laid out as pointCount
 * outline points first, then items from oldest to newest. Hovering is separate: HitSth_Drag
 * reports feed a countdown routine that ends the hover when they stop.
 */
#include "vessels/Vessel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/EventCodec.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyUtil.h"
#include "vessels/ActiveScene.h"
#include "vessels/Goods.h"
#include "vessels/HitSth.h"
#include "vessels/MyGroundLine.h"

namespace game {

ENG_REGISTER_COMPONENT(Vessel)

void Vessel::describe(eng::FieldTable<Vessel>& t) {
  t.field("canPutBack", &Vessel::canPutBack)
      .field("onChildAddedTween", &Vessel::onChildAddedTween)
      .field("_this_Coll", &Vessel::_this_Coll)
      .field("counting", &Vessel::counting)
      .field("leftTime", &Vessel::leftTime);
}

eng::Collider2D* Vessel::thisColl() {
  if (!_this_Coll.get()) _this_Coll = node().getComponent<eng::Collider2D>();
  return _this_Coll.get();
}

eng::Node* Vessel::PutInSth(Goods& goods) {
  ++itemCount;
  eng::Node& item = goods.node();
  item.setParent(&node(), true);
  // New items go last, which keeps the oldest at the front of the item range for the overflow step
  // below.
  item.setSiblingIndex(int(node().childCount()) - 1);

  eng::Node* pushed = nullptr;
  if (maxCount != -1 && maxCount < itemCount) {
    // The oldest item sits right after the outline points.
    int index = int(node().childCount()) - itemCount;
    // With pointCount 2, maxCount 3 and three items inside, a fourth gives 6 children and
    // itemCount 4, so index 2 is the oldest item. An index below pointCount means the count is too
    // high and would hit an outline point.
    eng::Node* oldest =
        index >= pointCount && index < int(node().childCount()) ? node().child(size_t(index)) : nullptr;
    Goods* out = oldest ? oldest->getComponent<Goods>() : nullptr;
    if (out) {
      pushed = oldest;
      GetOutVessel(*out);
    } else {
      // Items left without telling the container: count what is really inside again.
      runtime().log().debug("Vessel " + node().path() + ": no item to push out at index " +
                            std::to_string(index));
      int inside = 0;
      for (size_t i = size_t(std::max(pointCount, 0)); i < node().childCount(); ++i)
        if (node().child(i)->getComponent<Goods>()) ++inside;
      itemCount = inside;
    }
  }
  // A container that pushed out the entering item itself never held it.
  if (pushed == &item) return pushed;
  goods.parentVessel = this;
  goods.onInVessel(this);
  onChildAdded(&goods);
  return pushed;
}

void Vessel::GetOutVessel(Goods& goods) {
  // Listeners run while parentVessel still points here; it is cleared only afterwards, and
  // onChildRemoved fires last, when the count is already lowered.
  goods.onOutVessel(this);
  MoveToActiveScene(goods.node());
  goods.SetThisSortingOrder(0);
  goods.parentVessel.reset();
  goods.OutVesselAnim();
  itemCount = std::max(itemCount - 1, 0);
  onChildRemoved(&goods);
}

void Vessel::InVessel(Goods& goods) { InVessel(goods, goods.node().position()); }

void Vessel::InVessel(Goods& goods, glm::vec3 dropPos) {
  if (eng::Collider2D* coll = thisColl()) goods.wasInVessels.push_back(coll);
  // The steps below raise events whose handlers may destroy the item; the Ref lets the later check
  // notice that.
  eng::Ref<Goods> entering(goods);
  eng::Node* pushed = PutInSth(goods);
  if (pushed) {
    eng::Ref<eng::Node> pushedRef(pushed);
    ApplySetFull(*pushed);
    if (pushedRef.get()) onVesselFull(pushedRef.get());
  }
  // The overflow handling may have moved things on; place the entering item only if it is still here.
  if (!entering.live() || pushed == &goods.node()) return;
  HowDoInVessel(goods, dropPos);
  // Raised after the placement step, so listeners can look at the move tween it started on the
  // item.
  onChildAddedTween(&goods);
}

void Vessel::ApplySetFull(eng::Node& pushed) {
  Goods* p = pushed.getComponent<Goods>();
  if (!p) return;
  eng::TweenManager& tweens = runtime().tweens();
  switch (howDoWenSetFull) {
    case SetFull::noMove:
      break;
    case SetFull::useGroundLine:
      MyGroundLine::Instance(runtime()).DropDown(pushed);
      break;
    case SetFull::useEndPos: {
      MyUtil::SetZ(pushed, endPos.y);
      float y = pushed.position().y;
      if (endPos.y < y) {
        p->moveX_Tween.kill();
        p->moveX_Tween = tweens.moveXTo(pushed, endPos.x, 0.3f);
        // The fall time grows with the root of the height, as in free fall: 4 units take 1 second,
        // 1 unit takes 0.5. The branch guarantees a positive value under the root.
        float d = std::sqrt(y - endPos.y) * 0.5f;
        p->moveY_Tween.kill();
        p->moveY_Tween = tweens.moveYTo(pushed, endPos.y, d).setEase(eng::Ease::OutBounce);
        p->FallDown(d * 0.3f);
      } else {
        p->move_Tween.kill();
        p->move_Tween = tweens.moveTo(pushed, {endPos.x, endPos.y, endPos.y}, 0.2f);
      }
      break;
    }
    case SetFull::toOtherBox:
      p->HitVessel();
      break;
    case SetFull::endPosOtherBox:
      p->HitVessel(glm::vec2(endPos.x, endPos.y));
      break;
  }
}

void Vessel::HowDoInVessel(Goods& goods, glm::vec3 dropPos) {
  eng::BoxCollider* coll = goods.thisColl();
  if (!coll) {
    runtime().log().debug("Goods " + goods.node().path() + " has no box collider to place by");
    return;
  }
  glm::vec3 end;
  goods.hitSth()._HitRock(*coll, dropPos, *this, end);
}

glm::vec3 Vessel::InVesselEndPos(Goods& goods, glm::vec3 dropPos) {
  glm::vec3 end{0};
  if (eng::BoxCollider* coll = goods.thisColl())
    goods.hitSth()._HitRock(*coll, dropPos, *this, end, eng::Ease::Unset);
  return end;
}

void Vessel::HitSth_Drag() {
  // Each report refills the time, but only the first one starts the routine, so a hover ends about
  // half a second after the last report.
  leftTime = kHoverSeconds;
  if (counting) return;
  InHitSth_Drag();
  if (!node().activeInHierarchy()) return;
  counting = true;
  startRoutine(HoverCountdown());
}

eng::Routine Vessel::HoverCountdown() {
  while (true) {
    co_await eng::WaitFrames{1};
    leftTime -= runtime().time().deltaTime;
    if (leftTime <= 0) break;
  }
  RemoveHitSth_Drag();
  counting = false;
}

void Vessel::SetVesselCanUse(bool canUse) {
  if (eng::Collider2D* coll = thisColl()) coll->setEnabled(canUse);
}

void Vessel::onDisable() {
  // The countdown stops with the node; a hover must not stay "running" forever.
  counting = false;
  leftTime = 0;
}

}  // namespace game
