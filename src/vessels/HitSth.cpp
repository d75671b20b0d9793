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
#include "foundation/MyConst.h"
#include "foundation/MyUtil.h"
#include "vessels/ActiveScene.h"
#include "vessels/Goods.h"
#include "vessels/ICharaVesselPar.h"
#include "vessels/MyHelper.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(HitSth)

const std::map<_MyTitleEnum, float> HitSth::hitCharaVesselDis{{_MyTitleEnum::characters_body, 0.7f}};

void HitSth::describe(eng::FieldTable<HitSth>&) {}

namespace {

// Unity-style clamp: the lower bound wins when the bounds cross.
float clampLowFirst(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

std::vector<glm::vec2> outlineOf(Vessel& vessel) {
  std::vector<glm::vec2> points;
  const size_t n = std::min(size_t(std::max(vessel.pointCount, 0)), vessel.node().childCount());
  for (size_t i = 0; i < n; ++i) points.emplace_back(vessel.node().child(i)->position());
  return points;
}

// Height at x of the segment a-b (not vertical).
float heightAt(glm::vec2 a, glm::vec2 b, float x) { return a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y); }

}  // namespace

void HitSth::_HitRock(eng::BoxCollider& itemColl, glm::vec3 dropPos, Vessel& vessel, glm::vec3& endPos) {
  _HitRock(itemColl, dropPos, vessel, endPos, vessel.putInEase);
}

void HitSth::_HitRock(eng::BoxCollider& itemColl, glm::vec3 d, Vessel& vessel, glm::vec3& endPos,
                      eng::Ease ease) {
  Goods* goods = itemColl.node().getComponent<Goods>();
  if (!goods) {
    runtime().log().debug("HitSth: " + itemColl.node().path() + " is not an item");
    return;
  }
  eng::Node& item = itemColl.node();
  const glm::vec3 vesselPos = vessel.node().position();
  const std::vector<glm::vec2> points = outlineOf(vessel);
  const size_t pc = points.size();

  // 1. Resting x.
  float x = vesselPos.x;
  if (pc == 1) {
    x = points[0].x;
  } else if (pc >= 2) {
    const glm::vec2 h = MyHelper::pintoToPolygonMinDist({d.x, d.y}, points);
    float minX, maxX;
    if (pc == 2) {
      minX = std::min(points[0].x, points[1].x);
      maxX = std::max(points[0].x, points[1].x);
    } else {
      auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                          [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
      minX = lo->x;
      maxX = hi->x;
      if (vessel.getXType == InVesselXType::nearby) {
        glm::vec2 range = MyHelper::FindMinMaxX(h, points);
        if (range.x <= range.y) {  // else the line missed the outline: keep the whole range
          minX = range.x;
          maxX = range.y;
        }
      }
    }
    if (!vessel.ObjInVessel) {
      x = clampLowFirst(d.x, minX + kInsideDistance, maxX);
    } else {
      const bool character = goods->IsCharacterItem();
      const float half =
          character ? goods->CharacterHalfWidth() : itemColl.worldBounds().extents.x / MyConst::dragScale;
      const float room = character ? half : 2 * half;
      if (std::abs(maxX - minX) < room)
        x = h.x;
      else
        x = clampLowFirst(d.x, minX + kInsideDistance + half, maxX - half);
    }
  }

  // 2. Resting height.
  float y = vesselPos.y;
  if (pc == 1) {
    y = points[0].y;
  } else if (pc == 2) {
    y = points[1].x != points[0].x ? heightAt(points[0], points[1], x) : d.y;
  } else if (pc > 2) {
    y = GreaterThan2Point({x, d.y, d.z}, vessel);
  }

  // 3. End position, local to the container (containers are neither scaled nor turned).
  const float ex = x - vesselPos.x;
  const float ey = y - vesselPos.y;

  // 4. Front to back.
  SortingGoods(*goods, ey, vessel);
  endPos = {ex, ey, item.localPosition().z};

  // 5. A character sits a little lower on a chair.
  float targetY = ey;
  if (vessel.Mytitle == _MyTitleEnum::chair && goods->IsCharacterItem()) targetY = ey - kChairDrop;

  if (ease == eng::Ease::Unset) return;
  eng::TweenManager& tweens = runtime().tweens();
  goods->moveY_Tween.kill();
  goods->moveX_Tween.kill();
  if (ease != eng::Ease::OutBounce) {
    goods->move_Tween.kill();
    goods->move_Tween = tweens.localMoveTo(item, {ex, targetY, endPos.z}, 0.2f).setEase(ease);
    return;
  }
  const float above = item.position().y - y;
  if (above > 0.5f) {
    const float dur = std::sqrt(above) * 0.5f;
    goods->moveY_Tween = tweens.localMoveYTo(item, targetY, dur).setEase(eng::Ease::OutBounce);
    goods->FallDown(dur * 0.3f);
  } else {
    HopTo(*goods, targetY);
  }
  goods->moveX_Tween = tweens.localMoveXTo(item, ex, 0.2f);
}

void HitSth::HopTo(Goods& goods, float target) {
  // One driver of 1 s writes the hop into the local y: up to target + 0.5 in 0.2 s, then down to the
  // target in 0.15 s. Killing the item's vertical tween stops the whole hop.
  constexpr float kUp = 0.2f, kDown = 0.15f, kDriver = 1.0f;
  eng::Node& item = goods.node();
  const float from = item.localPosition().y;
  const float top = target + 0.5f;
  eng::Ref<eng::Node> ref(item);
  goods.moveY_Tween =
      runtime()
          .tweens()
          .tweenValue(0, kDriver, kDriver,
                      [ref, from, top, target](float t) {
                        eng::Node* n = ref.get();
                        if (!n) return;
                        float y =
                            t < kUp ? from + (top - from) * eng::ease(eng::Ease::InOutSine, t / kUp)
                                    : top + (target - top) * eng::ease(eng::Ease::InCubic, (t - kUp) / kDown);
                        MyUtil::SetLocalY(*n, y);
                      })
          .setEase(eng::Ease::Linear)
          .setTarget(item);
}

float HitSth::GreaterThan2Point(glm::vec3 pos, Vessel& vessel) {
  const std::vector<glm::vec2> points = outlineOf(vessel);
  const size_t n = points.size();
  const float x = pos.x, dy = pos.y;
  if (n == 0) return dy;

  bool anyAbove = false;
  bool anyFloor = false;
  float floorY = -MyHelper::kFar;
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 a = points[i], b = points[(i + 1) % n];
    if (a.x == b.x) continue;
    if (!(std::min(a.x, b.x) < x && x <= std::max(a.x, b.x))) continue;
    const float f = heightAt(a, b, x);
    if (dy <= f) anyAbove = true;
    if (a.y == b.y || dy >= f) {
      anyFloor = true;
      floorY = std::max(floorY, f);
    }
  }
  if (!anyAbove) return anyFloor ? floorY : dy;  // over the whole shape: onto its top

  // Inside or under the shape: stays at the drop height, never below the outline's lower chain.
  for (size_t k = 1; k < n; ++k) {
    if (points[k].x < x) continue;
    const glm::vec2 a = points[k - 1], b = points[k];
    if (a.x == b.x) return std::max(dy, b.y);
    return std::max(dy, heightAt(a, b, x));
  }
  return dy;  // no point at or right of x: the outline gives no ground here
}

void HitSth::SortingGoods(Goods& goods, float ey, Vessel& vessel) {
  eng::Node& item = goods.node();
  const float vesselY = vessel.node().position().y;
  if (!vessel.node().getComponentInParent<eng::SortingGroup>()) {
    MyUtil::SetZ(item, ey + vesselY);
    return;
  }
  goods.SetThisSortingOrder(1000 + int(std::trunc(ey * -100)));
  switch (vessel.zBaseType) {
    case InVesselZBaseType::posY:
      MyUtil::SetZ(item, ey + vesselY);
      break;
    case InVesselZBaseType::thisZ:
      MyUtil::SetLocalZ(item, ey / 30);
      break;
    case InVesselZBaseType::Child0Z: {
      float base = vessel.node().childCount() > 0 ? vessel.node().child(0)->localPosition().z : 0;
      MyUtil::SetLocalZ(item, ey / 30 + base);
      break;
    }
  }
}

void HitSth::_HitHand_OnDrag(eng::BoxCollider& itemColl, eng::Ref<eng::Node>& hand) {
  hand.reset();
  Goods* goods = itemColl.node().getComponent<Goods>();
  if (!goods || !goods->canHitCharacter) return;

  std::vector<ICharaSlot*> hands;
  for (ICharaVesselPar* par : FindAllTypes<ICharaVesselPar>())
    for (ICharaSlot* slot : par->SlotsOf(_MyTitleEnum::characters_hand))
      if (slot) hands.push_back(slot);
  std::stable_sort(hands.begin(), hands.end(), [](ICharaSlot* a, ICharaSlot* b) {
    return a->SlotNode().position().z < b->SlotNode().position().z;
  });

  const eng::Bounds box = itemColl.worldBounds();
  eng::TweenManager& tweens = runtime().tweens();
  auto turnArm = [&](eng::Node& arm, float z) {
    tweens.killTweensOf(arm);
    tweens.localRotateTo(arm, {0, 0, z}, 0.2f);
  };
  for (ICharaSlot* slot : hands) {
    if (!slot->SlotUsable()) continue;
    eng::Node& arm = slot->SlotNode();
    const bool left = arm.name() == "LArm", right = arm.name() == "RArm";
    const float angle = arm.localEuler().z;  // 0 to 360: a lifted left arm reads 345
    if (MyUtil::Contains_IgnoreZ(box, slot->HitPoint())) {
      if (left || right) {
        if (!slot->CanHold()) continue;
        if (angle <= 0.01f) turnArm(arm, left ? -15.f : 15.f);
      }
      hand = &arm;
      return;
    }
    if (!slot->CanHold() || slot->IsHolding()) continue;
    if ((left && angle >= 344.99f) || (right && angle >= 14.99f)) turnArm(arm, 0);
  }
}

void HitSth::_HitVessel_OnDrag(eng::BoxCollider& itemColl, _MyTitleEnum title) {
  const glm::vec3 p = itemColl.node().position();
  std::vector<eng::Ref<Vessel>> hovered;
  for (const eng::RaycastHit2D& hit : runtime().physics().raycast2DAll({p.x, p.y}, {0, -1}))
    if (Vessel* v = hit.collider->node().getComponent<Vessel>(); v && v->Mytitle == title)
      hovered.push_back(v);
  for (auto& v : hovered)
    if (Vessel* live = v.live()) live->HitSth_Drag();
}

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
  const glm::vec3 scale = item.localScale();
  item.setLocalScale(glm::vec3(0));

  eng::TweenManager& tweens = runtime().tweens();
  eng::Ref<Goods> goodsRef(goods);
  eng::Ref<eng::BoxCollider> collRef(itemColl);
  eng::Ref<Vessel> containerRef(container);
  eng::Ref<eng::Node> itemRef(item);
  auto landed = [collRef, containerRef] {
    if (eng::BoxCollider* c = collRef.live()) c->setEnabled(true);
    if (Vessel* v = containerRef.live()) v->SetVesselCanUse(true);
  };
  eng::TweenHandle grow =
      tweens.scaleTo(item, scale, 0.5f).setDelay(1.0f).onComplete([&tweens, goodsRef, itemRef, rest, landed] {
        eng::Node* n = itemRef.get();
        if (!n) return;
        eng::TweenHandle drop =
            tweens.moveYTo(*n, rest.y, 0.3f).setEase(eng::Ease::OutBounce).onComplete(landed);
        if (Goods* g = goodsRef.get()) {
          g->moveY_Tween.kill();
          g->moveY_Tween = drop;
        }
      });
  if (goods) {
    goods->scaleTween.kill();
    goods->scaleTween = grow;
  }
  // Whatever ends the animation early (its tweens killed, the item gone), the colliders come back.
  startRoutine(WatchRebuild(goodsRef, collRef, containerRef));
}

eng::Routine HitSth::WatchRebuild(eng::Ref<Goods> goods, eng::Ref<eng::BoxCollider> coll,
                                  eng::Ref<Vessel> container) {
  co_await eng::WaitFrames{1};
  while (Goods* g = goods.live()) {
    if (!g->scaleTween.isActive() && !g->moveY_Tween.isActive()) break;
    co_await eng::WaitFrames{1};
  }
  if (eng::BoxCollider* c = coll.live()) c->setEnabled(true);
  if (Vessel* v = container.live()) v->SetVesselCanUse(true);
}

void HitSth::LastTfReInVessel(eng::Node& lastTf, glm::vec2 dropPos) {
  MoveToActiveScene(lastTf);
  Goods* goods = lastTf.getComponent<Goods>();
  if (goods) goods->SetThisSortingOrder(0);
  runtime().tweens().rotateTo(lastTf, {0, 0, 0}, 0.2f);
  if (goods) goods->HitVessel(dropPos);
}

}  // namespace game
