/*
 * Carries out a catalog item's deletion and its drop. Pick-up shows the delete tool; the drag step
 * sets isReadyDel while the touch is near it, and release then either shrinks and destroys the
 * item or hides the tool and leaves the rest to the base kind. The drop casts a ray straight down,
 * filters the vessels it meets, and tries ordinary containers before floor surfaces. The chosen
 * vessel takes the item through InVessel.
 */
#include "furniture/CatalogItem.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyConst.h"
#include "foundation/MyUtil.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureDel.h"
#include "furniture/FurnitureGlobal.h"
#include "input/DragMoveCam.h"
#include "scenes/MyGlobal.h"
#include "vessels/Goods.h"
#include "vessels/HitSth.h"
#include "vessels/Vessel.h"

namespace game {

namespace {

FurnitureDel* ShownTool(Goods& item) {
  FurnitureGlobal& global = FurnitureGlobal::Instance(item.runtime());
  if (!global.isEditingFurniture) return nullptr;
  FurnitureDel* del = global.DelTool();
  return del && del->node().activeInHierarchy() ? del : nullptr;
}

bool IsGround(const Vessel& v) {
  return v.Mytitle == _MyTitleEnum::ground || v.Mytitle == _MyTitleEnum::groundVessel;
}

}  // namespace

void CatalogItem::DelMouseDown(Goods& item) {
  if (FurnitureDel* del = ShownTool(item)) del->ShowDelTool(Furniture::kDelToolMoveSeconds);
}

bool CatalogItem::DelDragMove(Goods& item) {
  FurnitureDel* del = ShownTool(item);
  if (del) {
    const glm::vec2 d = glm::vec2(item.touchPos_W) - glm::vec2(del->node().position());
    // Squared lengths are compared, which spares a square root. The touch is measured, not the
    // item, since the item itself is being pulled onto the tool.
    if (glm::dot(d, d) < Furniture::kDelToolReach * Furniture::kDelToolReach) {
      // This runs on each drag step near the tool, so the previous tween is ended before a new one
      // takes its place; the item keeps its own z.
      item.move_Tween.kill();
      glm::vec3 at = del->node().position();
      at.z = item.node().position().z;
      item.move_Tween = item.runtime().tweens().moveTo(item.node(), at, Furniture::kDelToolMoveSeconds);
      if (DragMoveCam* pan = item.dragMoveCam.live()) pan->canMove = false;
      isReadyDel = true;
      return true;
    }
  }
  // Reached when the touch has left the tool or the tool is gone: panning comes back and the pull
  // ends, so the base follow can take over.
  if (isReadyDel) {
    if (DragMoveCam* pan = item.dragMoveCam.live()) pan->canMove = true;
    isReadyDel = false;
    item.move_Tween.kill();
  }
  return false;
}

bool CatalogItem::DelMouseUp(Goods& item) {
  FurnitureDel* del = FurnitureGlobal::Instance(item.runtime()).DelTool();
  if (!isReadyDel) {
    if (del) del->HideDelTool(Furniture::kDelToolMoveSeconds);
    return false;
  }
  item.SetCanDrag(false);
  item.scaleTween.kill();
  eng::Ref<Goods> ref = &item;
  item.scaleTween = item.runtime()
                        .tweens()
                        .scaleTo(item.node(), glm::vec3(0), Furniture::kDeleteShrinkSeconds)
                        .onComplete([this, ref] {
                          // The item may have been destroyed during the shrink, so the reference
                          // is tested before the captured this is touched.
                          Goods* g = ref.live();
                          if (!g) return;
                          // Taken now because g can't be used once its node is destroyed; onDel is
                          // raised before that, while listeners can still reach the item.
                          eng::Runtime& rt = g->runtime();
                          if (DelRaisesBelow()) {
                            for (CatalogItem* c : g->node().getComponentsInChildren<CatalogItem>(true))
                              c->onDel.invoke();
                          } else {
                            onDel.invoke();
                          }
                          rt.destroy(g->node());
                          if (FurnitureDel* tool = FurnitureGlobal::Instance(rt).DelTool())
                            tool->HideDelTool(Furniture::kDelToolMoveSeconds);
                        });
  return true;
}

bool CatalogItem::CatalogHitVessel(Goods& item, glm::vec2 rayOrigin) {
  eng::Runtime& rt = item.runtime();
  const glm::vec2 p = MyGlobal::Instance(rt).Fit_InScene(rayOrigin);
  const glm::vec3 dropPos{p.x, p.y, 0};
  eng::BoxCollider* box = item.thisColl();
  // The box is divided by dragScale to compare the item without its drag scale; with no box the
  // size is zero and passes both limits.
  const glm::vec3 itemSize = box ? box->worldBounds().size() / MyConst::dragScale : glm::vec3(0);
  auto titleRank = [&](const Vessel& v) {
    // The rank is the place in hitTitles, or -1 when the title is not accepted: of two titles the
    // second has rank 1 and is tried before the first.
    auto it = std::find(item.hitTitles.begin(), item.hitTitles.end(), v.Mytitle);
    return it == item.hitTitles.end() ? -1 : int(it - item.hitTitles.begin());
  };

  struct Candidate {
    Vessel* v;
    bool direct;
  };
  std::vector<Candidate> candidates;
  for (const eng::RaycastHit2D& hit : rt.physics().raycast2DAll(p, {0, -1})) {
    eng::Node& hitNode = hit.collider->node();
    Vessel* v = hitNode.getComponent<Vessel>();
    if (!v || !v->isActiveAndEnabled()) continue;
    if (std::any_of(item.wasInVessels.begin(), item.wasInVessels.end(),
                    [&](const eng::Ref<eng::Collider2D>& c) { return c.get() == hit.collider; }))
      continue;
    const glm::vec3 vesselSize = (v->thisColl() ? v->thisColl() : hit.collider)->bounds().size();
    if (v->limitWidth && vesselSize.x < itemSize.x) continue;
    if (v->limitHeight && vesselSize.y < itemSize.y) continue;
    if (titleRank(*v) < 0) continue;
    if (&v->node() == &item.node() || v->node().isChildOf(item.node())) continue;
    // Candidates stay in the order the ray reported them, which rayIndex relies on; a vessel hit
    // twice keeps its first entry.
    if (std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) { return c.v == v; }))
      continue;
    candidates.push_back({v, hit.distance < HitSth::kInsideDistance && !IsGround(*v)});
  }
  if (candidates.empty()) return false;

  std::vector<Vessel*> grounds;
  std::vector<Candidate> others;
  for (const Candidate& c : candidates) (IsGround(*c.v) ? (void)grounds.push_back(c.v) : others.push_back(c));
  // The categories listed last in the item's list are preferred.
  std::stable_sort(others.begin(), others.end(),
                   [&](const Candidate& a, const Candidate& b) { return titleRank(*a.v) > titleRank(*b.v); });
  Vessel* nearest = nullptr;  // the floor surface nearest the viewer
  for (Vessel* g : grounds)
    if (!nearest || g->node().position().z < nearest->node().position().z) nearest = g;
  auto rayIndex = [&](const Vessel* v) {
    for (size_t i = 0; i < candidates.size(); ++i)
      if (candidates[i].v == v) return i;
    return candidates.size();
  };
  // With no floor surface this is past the end, so each container counts as above it.
  const size_t firstGround = grounds.empty() ? candidates.size() : rayIndex(grounds.front());

  for (const Candidate& c : others) {
    if (c.v->maxCount == 0 || (c.v->onlyInclude && !c.direct)) continue;
    // Above the first floor surface the ray meets; past it, only a surface of the same furniture as the
    // floor nearest the viewer.
    const bool above = rayIndex(c.v) < firstGround;
    const eng::Node* owner = nearest ? nearest->node().parent() : nullptr;
    if (above || (owner && c.v->node().isChildOf(*owner))) {
      c.v->InVessel(item, dropPos);
      return true;
    }
  }
  if (grounds.empty()) return false;
  // Has to be tested before the sort below, while front() is still the first floor surface on the
  // ray.
  if (grounds.front()->Mytitle == _MyTitleEnum::ground) {
    grounds.front()->InVessel(item, dropPos);
    return true;
  }
  // A furniture's surface first: back to front, the first surface not covered where the item would land.
  std::stable_sort(grounds.begin(), grounds.end(),
                   [](Vessel* a, Vessel* b) { return a->node().position().z > b->node().position().z; });
  Vessel* lastFloor = nullptr;
  for (size_t i = 0; i < grounds.size(); ++i) {
    Vessel* s = grounds[i];
    if (s->Mytitle == _MyTitleEnum::ground) {
      lastFloor = s;
      continue;
    }
    // The last surface in the order has nothing in front of it and skips the test. With furniture
    // surfaces at z 3 and 1, the one at 3 is tried first and passed over if the landing point lies
    // within the bounds of the one at 1, which then takes the item.
    if (i + 1 < grounds.size()) {
      const glm::vec3 land = s->InVesselEndPos(item, dropPos) + s->node().position();
      bool covered = false;
      for (size_t j = i + 1; j < grounds.size() && !covered; ++j)
        if (grounds[j]->Mytitle == _MyTitleEnum::groundVessel)
          if (eng::Collider2D* c = grounds[j]->thisColl())
            covered = MyUtil::Contains_IgnoreZ(c->bounds(), land);
      if (covered) continue;
    }
    s->InVessel(item, dropPos);
    return true;
  }
  if (!lastFloor) return false;
  lastFloor->InVessel(item, dropPos);
  return true;
}

}  // namespace game
