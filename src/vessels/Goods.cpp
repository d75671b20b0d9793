/*
 * Carries an item through being picked up, dropped, falling and coming back. onStart records the
 * start values and wires the touch events, so that a press takes the item out of its container
 * before MouseDown runs. A drop goes through HitVessel, which casts a ray down, filters the hits
 * with DropCandidate and hands the item to one container or to the ground line. parentVessel,
 * wasInVessels and the tween handles are shared by these steps, so a step that starts a movement
 * first stops the old one kept under the same handle.
 */
#include "vessels/Goods.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/EventCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/RoutineHandleCodec.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyConst.h"
#include "foundation/NodePool.h"
#include "scenes/MyGlobal.h"
#include "vessels/HitSth.h"
#include "vessels/MyGroundLine.h"
#include "vessels/Vessel.h"
#include "vessels/WaterVessel.h"

namespace game {

ENG_REGISTER_COMPONENT(Goods)

Goods::Goods() { BaseDefaults(); }

void Goods::describe(eng::FieldTable<Goods>& t) {
  t.field("endPos", &Goods::endPos)
      .field("moveY_Tween", &Goods::moveY_Tween)
      .field("moveX_Tween", &Goods::moveX_Tween)
      .field("move_Tween", &Goods::move_Tween)
      .field("rotateTween", &Goods::rotateTween)
      .field("scaleTween", &Goods::scaleTween)
      .field("_hitSth", &Goods::_hitSth)
      .field("hitTitles", &Goods::hitTitles)
      .field("hitCharaTitles", &Goods::hitCharaTitles)
      .field("canHitCharacter", &Goods::canHitCharacter)
      .field("canRebuild", &Goods::canRebuild)
      .field("canInTrash", &Goods::canInTrash)
      .field("this_SG", &Goods::this_SG)
      .field("this_SR", &Goods::this_SR)
      .field("wasInVessels", &Goods::wasInVessels)
      .field("parentVessel", &Goods::parentVessel)
      .field("OnInTrash", &Goods::OnInTrash)
      .field("onInVessel", &Goods::onInVessel)
      .field("onOutVessel", &Goods::onOutVessel)
      .field("fallDown_Coro", &Goods::fallDown_Coro)
      .field("OnFallDown", &Goods::OnFallDown)
      .field("startPos", &Goods::startPos)
      .field("startParent", &Goods::startParent)
      .field("startScale", &Goods::startScale)
      .field("startSortingOrder", &Goods::startSortingOrder);
}

// Shared by the constructor and Reset, because a virtual call to Reset from the constructor would
// not reach a derived kind's override.
void Goods::BaseDefaults() {
  // A dragged item shows slightly above the finger.
  offset = {0, 0.2f, 0};
}

void Goods::Reset() {
  BaseDefaults();
  // Small pictures still get a box big enough for a child's finger.
  if (eng::BoxCollider* box = thisColl()) {
    box->size.x = std::max(box->size.x, 0.5f);
    box->size.y = std::max(box->size.y, 0.5f);
    box->size.z = 1;
  }
}

HitSth& Goods::hitSth() {
  if (HitSth* h = _hitSth.get()) return *h;
  HitSth& h = HitSth::Instance(runtime());
  _hitSth = &h;
  return h;
}

// Looks on the node itself while the cached reference is empty, for instance before onCreate has
// run.
eng::SortingGroup* Goods::sortingGroup() const {
  if (eng::SortingGroup* sg = this_SG.get()) return sg;
  return node().getComponent<eng::SortingGroup>();
}

eng::SpriteRenderer* Goods::sprite() const {
  if (eng::SpriteRenderer* sr = this_SR.get()) return sr;
  return node().getComponent<eng::SpriteRenderer>();
}

int Goods::ThisSortingOrder() const {
  if (eng::SortingGroup* sg = sortingGroup()) return sg->sortingOrder;
  if (eng::SpriteRenderer* sr = sprite()) return sr->sortingOrder;
  return 0;
}

// Writes to the same component ThisSortingOrder reads from. With neither a group nor a sprite the
// order is dropped and reads back as 0.
void Goods::SetThisSortingOrder(int order) {
  if (eng::SortingGroup* sg = sortingGroup())
    sg->sortingOrder = order;
  else if (eng::SpriteRenderer* sr = sprite())
    sr->sortingOrder = order;
}

void Goods::onCreate() {
  TouchItem::onCreate();
  this_SG = node().getComponent<eng::SortingGroup>();
  this_SR = node().getComponent<eng::SpriteRenderer>();
}

void Goods::onStart() {
  TouchItem::onStart();
  startPos = node().localPosition();
  startParent = node().parent();
  // OutVesselAnim scales back to this value, so the node must have its resting scale when it
  // starts.
  startScale = node().localScale();
  startSortingOrder = ThisSortingOrder();
  if (canInTrash) {
    // The position in the list is a priority, since later categories win inside. The bin goes to
    // index 2: {a, b, c} becomes {a, b, trash, c}, where it beats a and b but loses to c. A list
    // of fewer than two entries gets it at the end.
    auto at = hitTitles.begin() + std::min<std::ptrdiff_t>(2, std::ptrdiff_t(hitTitles.size()));
    hitTitles.insert(at, _MyTitleEnum::trash);
  }
  // The lookup can find a container on the item's own node, which is not one the item lies in.
  if (Vessel* v = node().getComponentInParent<Vessel>(); v && &v->node() != &node()) {
    parentVessel = v;
    for (eng::Collider2D* c : v->node().getComponents<eng::Collider2D>()) wasInVessels.push_back(c);
  }
  // Pick-up first takes the item out of its container, then runs the kind's own pick-up.
  MyOnTouchDown.add(*this, [this] { OutVessel(); });
  OnInTrash.add(*this, [this] { RebuildAndInVessel(); });
  MyOnTouchDown.add(*this, [this] { MouseDown(); });
  MyOnTouchUp.add(*this, [this] { MouseUp(); });
  // Whatever leaves a container while in water is drawn plainly again.
  onOutVessel.add(*this, [this](Vessel*) {
    // The test looks up the tree, so it holds only if the item still hangs under the water when
    // the event is raised.
    if (node().getComponentInParent<WaterVessel>()) WaterVessel::SetPlainMaterial(node());
  });
}

void Goods::KillTweens() {
  rotateTween.kill();
  scaleTween.kill();
  moveX_Tween.kill();
  moveY_Tween.kill();
  move_Tween.kill();
}

// Ends a pending fall first, so that neither OnFallDown nor the dust comes after the item was
// picked up. A live container does the rest in GetOutVessel; without one the order and the
// animation are reset here.
void Goods::OutVessel() {
  StopFallDown();
  if (Vessel* v = parentVessel.live()) {
    v->GetOutVessel(*this);
  } else {
    parentVessel.reset();
    SetThisSortingOrder(0);
    OutVesselAnim();
  }
  // A new pick-up starts a new drop chain: containers passed over in the last one may take the
  // item again.
  wasInVessels.clear();
}

void Goods::OutVesselAnim() {
  // Movements still running would pull the item away from the finger.
  moveX_Tween.kill();
  moveY_Tween.kill();
  move_Tween.kill();
  scaleTween.kill();
  scaleTween = runtime().tweens().scaleTo(node(), startScale, 0.2f);
  rotateTween.kill();
  rotateTween = runtime().tweens().rotateTo(node(), {0, 0, 0}, 0.2f);
}

glm::vec3 Goods::DropSize() {
  eng::BoxCollider* box = thisColl();
  // Dividing by the drag scale undoes the enlargement while carried: at a scale of 1.2, a box 1.2
  // wide counts as 1. An item without a box has size 0 and passes any size limit.
  return box ? box->worldBounds().size() / MyConst::dragScale : glm::vec3(0);
}

Vessel* Goods::DropCandidate(const eng::RaycastHit2D& hit, glm::vec3 itemSize) {
  Vessel* v = hit.collider->node().getComponent<Vessel>();
  if (!v || !v->isActiveAndEnabled()) return nullptr;
  // Without this, an item handed on by a container could fall straight back into it.
  if (std::any_of(wasInVessels.begin(), wasInVessels.end(),
                  [&](const eng::Ref<eng::Collider2D>& c) { return c.get() == hit.collider; }))
    return nullptr;
  eng::Collider2D* vesselColl = v->thisColl();
  // Measures the container's own collider where it has one, as the ray may have hit another on the
  // same node. An equal size still fits.
  const glm::vec3 vesselSize = (vesselColl ? vesselColl : hit.collider)->bounds().size();
  if (v->limitWidth && vesselSize.x < itemSize.x) return nullptr;
  if (v->limitHeight && vesselSize.y < itemSize.y) return nullptr;
  if (std::find(hitTitles.begin(), hitTitles.end(), v->Mytitle) == hitTitles.end()) return nullptr;
  if (&v->node() == &node() || v->node().isChildOf(node())) return nullptr;  // its own containers
  return v;
}

void Goods::HitVessel() { HitVessel(glm::vec2(node().position())); }

// Sorts the hits into containers around the point and containers below it. Those below are
// considered only when none is around the point, even if none of the inner ones can take the item;
// it then drops to the ground line.
void Goods::HitVessel(glm::vec2 rayOrigin) {
  eng::Runtime& rt = runtime();
  const glm::vec2 origin = MyGlobal::Instance(rt).Fit_InScene(rayOrigin);
  const glm::vec3 dropPos{origin.x, origin.y, 0};

  const glm::vec3 itemSize = DropSize();

  std::vector<Vessel*> inside, below;
  // Negative means the ground line has not been met yet. This needs the hits in order of distance,
  // nearest first.
  float groundDistance = -1;
  for (const eng::RaycastHit2D& hit : rt.physics().raycast2DAll(origin, {0, -1})) {
    if (hit.collider->node().name() == MyGroundLine::kGroundLineName) groundDistance = hit.distance;
    Vessel* v = DropCandidate(hit, itemSize);
    if (!v) continue;
    if (hit.distance < HitSth::kInsideDistance)
      inside.push_back(v);
    else if (groundDistance < 0)
      below.push_back(v);  // containers the ray meets only past the ground line are behind the floor
  }

  Vessel* taken = nullptr;
  if (!inside.empty()) {
    // Among containers around the point, the category listed later wins.
    for (auto title = hitTitles.rbegin(); title != hitTitles.rend() && !taken; ++title)
      for (Vessel* v : inside)
        if (v->Mytitle == *title && v->maxCount != 0) {
          taken = v;
          break;
        }
  } else {
    // The first one left is the nearest below. Containers that want the drop inside them, such as
    // DragInDoor with its onlyInclude, are passed over unless their maxCount is 0.
    for (Vessel* v : below)
      if (!(v->onlyInclude && v->maxCount != 0)) {
        taken = v;
        break;
      }
  }

  if (taken)
    taken->InVessel(*this, dropPos);
  else
    MyGroundLine::Instance(rt).DropDown(node(), dropPos);
}

// Finds the container from the tree, so the item must already hang under the place it returns to.
// An item that cannot come back goes to the node pool instead.
void Goods::RebuildAndInVessel() {
  if (canRebuild) {
    Vessel* v = node().getComponentInParent<Vessel>();
    if (v && &v->node() == &node()) v = nullptr;
    parentVessel = v;
    if (v) {
      // Held as a reference because the drop in HitVessel runs other code, after which the
      // container may be gone.
      eng::Ref<Vessel> container(v);
      if (v->Mytitle == _MyTitleEnum::trash) {
        HitVessel();
        if (Vessel* c = container.live()) c->onGoodsRebuildInVessel(this);
      } else {
        v->InVessel(*this);
      }
    }
    // Must come after the placing and before RebuildAnim, which takes the current position and
    // scale as the resting ones and keeps its own tweens in the same handles.
    KillTweens();
    if (eng::BoxCollider* box = thisColl()) hitSth().RebuildAnim(*box, parentVessel.live());
  } else {
    // Undoes scaling and a switched-off collider, so that the node is full-sized and touchable if
    // it is used again.
    node().setLocalScale({1, 1, 1});
    if (eng::BoxCollider* box = thisColl()) box->setEnabled(true);
    NodePool::Instance(runtime()).MyDestory(node());
  }
}

void Goods::FallDown(float timer) {
  StopFallDown();
  // An inactive node starts no routine, so OnFallDown is not raised for this call.
  if (!node().activeInHierarchy()) return;
  fallDown_Coro = startRoutine(FallDownRoutine(timer));
}

void Goods::StopFallDown() {
  if (fallDown_Coro) stopRoutine(fallDown_Coro);
  fallDown_Coro = {};
  if (dust_Coro) stopRoutine(dust_Coro);
  dust_Coro = {};
}

// With a timer of 0.3 s the whole fall lasts 1 s and first touches down at 1 / 2.75 = 0.364 s, so
// the dust waits another 0.064 s after OnFallDown.
eng::Routine Goods::FallDownRoutine(float timer) {
  co_await eng::WaitSeconds{timer};
  // Cleared before the event, so that a handler calling StopFallDown does not stop the routine it
  // is running in. The dust is already started by then and can still be cancelled.
  fallDown_Coro = {};
  // The fall is an out-bounce over timer / 0.3 s, which first meets the ground at 1 / 2.75 of its time.
  dust_Coro = startRoutine(DustRoutine(timer * (1 / (0.3f * 2.75f) - 1)));
  OnFallDown();
}

eng::Routine Goods::DustRoutine(float delay) {
  co_await eng::WaitSeconds{delay};
  dust_Coro = {};
  // A little dust where it touches down.
  MyGlobal& global = MyGlobal::Instance(runtime());
  // The position is read after the wait, so the dust rises where the item is now and not where the
  // fall began.
  global.ShowEffect(global.Drop_Effect(), node().position());
}

}  // namespace game
