// Where a released character goes: seats and beds first when the ray meets them before the floor (or
// they stand in the floor's room), else the floor area under it.
#include <algorithm>

#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "foundation/MyConst.h"
#include "scenes/MyGlobal.h"
#include "vessels/HitSth.h"
#include "vessels/MyGroundLine.h"
#include "vessels/Vessel.h"

namespace game {

namespace {

// One container met by the downward ray. rayIndex counts from 1 over all hits, including those
// that are no candidates, so it gives the order along the ray. touching is set for seats only,
// when the ray meets them almost at its start.
struct Candidate {
  Vessel* vessel;
  size_t rayIndex;
  bool touching;
};

bool IsGroundType(const Vessel& v) {
  return v.Mytitle == _MyTitleEnum::ground || v.Mytitle == _MyTitleEnum::groundVessel;
}

// Points on the edge count as inside; depth is ignored.
bool Inside2D(const eng::Bounds& b, glm::vec3 p) {
  return p.x >= b.min().x && p.x <= b.max().x && p.y >= b.min().y && p.y <= b.max().y;
}

}  // namespace

void Character::HitVessel(glm::vec2 rayOrigin) {
  eng::Runtime& rt = runtime();
  // The drop point is brought into the scene first, and the ray and the resting place both start
  // from this corrected point.
  const glm::vec2 o = MyGlobal::Instance(rt).Fit_InScene(rayOrigin);
  const glm::vec3 dropPos{o.x, o.y, 0};
  const glm::vec3 mySize = DropSize();

  std::vector<Candidate> grounds, others;
  size_t index = 0;
  for (const eng::RaycastHit2D& hit : rt.physics().raycast2DAll(o, {0, -1})) {
    ++index;
    Vessel* v = DropCandidate(hit, mySize);  // its own body slots never
    if (!v) continue;
    const bool ground = IsGroundType(*v);
    Candidate c{v, index, !ground && hit.distance < HitSth::kInsideDistance};
    (ground ? grounds : others).push_back(c);
  }

  // A title missing from hitTitles ranks after the last entry, and is therefore tried first below.
  auto rank = [&](const Vessel* v) {
    return std::find(hitTitles.begin(), hitTitles.end(), v->Mytitle) - hitTitles.begin();
  };
  // Stable, so seats of equal rank keep the order in which the ray met them.
  std::stable_sort(others.begin(), others.end(),
                   [&](const Candidate& a, const Candidate& b) { return rank(a.vessel) > rank(b.vessel); });
  const Candidate* front = nullptr;
  for (const Candidate& g : grounds)
    if (!front || g.vessel->node().position().z < front->vessel->node().position().z) front = &g;
  // With no floor hit this is larger than any index, so each seat counts as standing before the
  // ground.
  const size_t firstGroundRay = grounds.empty() ? SIZE_MAX : grounds.front().rayIndex;
  eng::Node* frontRoom = front ? front->vessel->node().parent() : nullptr;

  for (const Candidate& c : others) {
    Vessel* v = c.vessel;
    if (v->maxCount == 0) continue;
    // Such a container takes the doll only when it is dropped right on it, not when it falls from
    // above.
    if (v->onlyInclude && !c.touching) continue;
    // With the floor at index 3, a chair at index 2 qualifies at once; a chair at index 4
    // qualifies only if it belongs to the room of the floor area with the lowest z.
    const bool beforeGround = c.rayIndex < firstGroundRay;
    const bool inFrontRoom = frontRoom && (&v->node() == frontRoom || v->node().isChildOf(*frontRoom));
    if (!beforeGround && !inFrontRoom) continue;
    v->InVessel(*this, dropPos);
    return;
  }

  Vessel* chosen = nullptr;
  if (!grounds.empty()) {
    // A room floor met first is taken directly; the depth test below is for drops that meet a
    // groundVessel first.
    if (grounds.front().vessel->Mytitle == _MyTitleEnum::ground) {
      chosen = grounds.front().vessel;
    } else {
      std::vector<Vessel*> byDepth;
      for (const Candidate& g : grounds) byDepth.push_back(g.vessel);
      // Highest z first, so whatever follows an entry in the list has the same or a lower z and
      // may cover it.
      std::stable_sort(byDepth.begin(), byDepth.end(),
                       [](Vessel* a, Vessel* b) { return a->node().position().z > b->node().position().z; });
      Vessel* lastGround = nullptr;
      for (size_t i = 0; i < byDepth.size() && !chosen; ++i) {
        Vessel* g = byDepth[i];
        if (g->Mytitle == _MyTitleEnum::ground) {
          lastGround = g;
          continue;
        }
        // Nothing comes after the last entry, so nothing can cover it.
        if (i + 1 == byDepth.size()) {
          chosen = g;
          break;
        }
        // The spot where the doll would come to rest on this area. If it lies inside the collider
        // of a later groundVessel, this area is passed over and the next is tried.
        const glm::vec3 rest = g->InVesselEndPos(*this, dropPos) + g->node().position();
        bool covered = false;
        for (size_t j = i + 1; j < byDepth.size() && !covered; ++j)
          if (byDepth[j]->Mytitle == _MyTitleEnum::groundVessel)
            if (eng::Collider2D* coll = byDepth[j]->thisColl()) covered = Inside2D(coll->bounds(), rest);
        if (!covered) chosen = g;
      }
      if (!chosen) chosen = lastGround;
    }
  }
  if (chosen) {
    chosen->InVessel(*this, dropPos);
    return;
  }
  // No floor area under it (between two rooms, or beyond a floor's end): it goes onto the nearest room
  // floor of the shown floor, so that a character is always in the panel or in one container.
  if (Vessel* nearest = NearestFloorArea(o.x)) {
    // Not null: NearestFloorArea only returns containers with an enabled collider.
    eng::Collider2D* coll = nearest->thisColl();
    const eng::Bounds b = coll->bounds();
    // Keeps the doll just inside the edge: on a floor from 0 to 10, a drop at 12 lands at 9.9. For
    // floors narrower than 0.2 the inset is half the width, so the lower limit of the clamp cannot
    // pass the upper.
    const float inset = std::min(0.1f, b.size().x * 0.5f);
    nearest->InVessel(*this, {std::clamp(o.x, b.min().x + inset, b.max().x - inset), o.y, 0});
    return;
  }
  MyGroundLine::Instance(rt).DropDown(node(), dropPos);
}

Vessel* Character::NearestFloorArea(float x) {
  eng::Node* root = MyGlobal::Instance(runtime()).ActiveScene_Tf();
  if (!root) return nullptr;
  Vessel* nearest = nullptr;
  float best = 0;
  for (Vessel* v : root->getComponentsInChildren<Vessel>()) {
    if (v->Mytitle != _MyTitleEnum::ground || !v->isActiveAndEnabled() || v->maxCount == 0) continue;
    eng::Collider2D* coll = v->thisColl();
    if (!coll || !coll->isActiveAndEnabled()) continue;
    const eng::Bounds b = coll->bounds();
    // Distance to the nearer edge, 0 within the floor: for a floor from 0 to 10, x 12 gives 2 and
    // x -3 gives 3. On a tie the floor found first stays.
    const float away = x < b.min().x ? b.min().x - x : x > b.max().x ? x - b.max().x : 0;
    if (!nearest || away < best) {
      nearest = v;
      best = away;
    }
  }
  return nearest;
}

}  // namespace game
