#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyConst.h"
#include "foundation/MyUtil.h"
#include "vessels/Goods.h"
#include "vessels/HitSth.h"
#include "vessels/MyHelper.h"
#include "vessels/OnGroundFurniture_GroundVessel.h"
#include "vessels/Vessel.h"

// Where an item entering a container comes to rest: its place on the container's outline, its
// front-to-back order and the move that takes it there.

namespace game {

namespace {

// Clamps with the lower bound winning when the bounds cross (a container narrower than the item).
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

// Standing furniture keeps its footprint on the floor in a 2D collider of the node of this name.
constexpr std::string_view kFootprintNode = "GroundColl";

bool IsFootprint(const eng::Collider2D& c) {
  return c.node().name() == kFootprintNode || c.node().getComponent<OnGroundFurniture_GroundVessel>();
}

// The resting height of a doll on a room's floor in front of the footprint of every furniture standing
// there (a sofa against the wall) that it would stand behind, its middle half (halfWidth to each side of
// x) overlapping it: a doll let go behind what stands on the floor stands before it and is drawn in
// front, never hidden behind it. (Smaller things may well be hidden behind a sofa.)
float InFrontOfFootprints(eng::Runtime& rt, const eng::Node& item, float x, float y, float halfWidth) {
  constexpr float kDepth = 3.f;           // deeper than any room's floor
  for (int pass = 0; pass < 4; ++pass) {  // footprints one behind the other
    float moved = y;
    const eng::Bounds column{{x, y - kDepth * 0.5f, 0},
                             {std::max(halfWidth * 0.5f, 0.01f), kDepth * 0.5f, 1e6f}};
    for (eng::Collider2D* c : rt.physics().overlapBoxAll2D(column)) {
      if (!IsFootprint(*c) || c->node().isChildOf(item)) continue;
      const float front = c->bounds().min().y;
      if (front <= y) moved = std::min(moved, front - OnGroundFurniture_GroundVessel::kInFront);
    }
    if (moved == y) break;
    y = moved;
  }
  return y;
}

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
    if (vessel.Mytitle == _MyTitleEnum::ground && goods->IsCharacterItem()) {
      const float front = InFrontOfFootprints(runtime(), item, x, y, goods->CharacterHalfWidth());
      if (front != y) y = GreaterThan2Point({x, front, d.z}, vessel);
    }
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
  SortingOrderFor(goods.node(), goods, ey, vessel);
}

bool HitSth::SortingOrderFor(eng::Node& item, ISortingOrder& order, float ey, Vessel& vessel) {
  const float vesselY = vessel.node().position().y;
  if (!vessel.node().getComponentInParent<eng::SortingGroup>()) {
    MyUtil::SetZ(item, ey + vesselY);
    return false;
  }
  order.SetThisSortingOrder(1000 + int(std::trunc(ey * -100)));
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
  return true;
}

}  // namespace game
