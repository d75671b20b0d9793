/*
 * Fits a released furniture into the place its site calls for. HitFloor and HitWall look for a
 * container and pass it on to a method that moves the footprint box inside it, while HitCeiling
 * accepts the piece where it hangs. A box that fits goes through Place, which records it with the
 * registry, hangs the node under the container and starts the slide; on the floor and wall paths a
 * failed search or fit ends in the float tray. The fitting works on copies of the box, so the
 * furniture itself stays put until Place.
 */
#include "furniture/FurnitureHitSth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Register.h"
#include "foundation/MyUtil.h"
#include "furniture/FloatFurniture.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "furniture/Furniture_OnGround.h"
#include "furniture/Furniture_Sites.h"
#include "furniture/Room.h"
#include "scenes/MyGlobal.h"
#include "vessels/HitSth.h"
#include "vessels/MyHelper.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(FurnitureHitSth)

namespace {

struct SceneRange {
  // A missing marker leaves its limit at MyHelper::kFar on that side. L and Rx bound x, Ry is the
  // lowest y.
  float L = -MyHelper::kFar, Rx = MyHelper::kFar, Ry = -MyHelper::kFar;
};

SceneRange Range(eng::Runtime& rt) {
  SceneRange r;
  MyGlobal& g = MyGlobal::Instance(rt);
  if (eng::Node* left = g.leftRange.live()) r.L = left->position().x;
  if (eng::Node* right = g.rightDownRange.live()) {
    r.Rx = right->position().x;
    r.Ry = right->position().y;
  }
  return r;
}

eng::Bounds Moved(const eng::Bounds& b, glm::vec2 by) { return {b.center + glm::vec3(by, 0), b.extents}; }

bool Inside(glm::vec2 p, const std::vector<glm::vec2>& poly) { return MyHelper::IsInPolygon(p, poly); }

}  // namespace

std::vector<glm::vec2> FurnitureHitSth::Polygon(const Vessel& v) {
  std::vector<glm::vec2> p;
  const eng::Node& n = v.node();
  // The container's first children are its corners, in outline order. The loop stops at the
  // children there are, even when pointCount is larger.
  for (int i = 0; i < v.pointCount && size_t(i) < n.childCount(); ++i)
    p.push_back(glm::vec2(n.child(i)->position()));
  return p;
}

void FurnitureHitSth::ToTray(Furniture& f) { FloatFurniture::Instance(runtime()).AddFloatFurniture(f); }

void FurnitureHitSth::HitFloor(Furniture& f, glm::vec3 point, bool inGround) {
  eng::Runtime& rt = runtime();
  const eng::Bounds b = f.FootprintBounds();
  FurnitureSceneGlobal* registry = f.Registry();
  eng::Node* dropPoint = registry ? registry->canOnGround_Tf.get() : nullptr;
  // Compares the footprint's lower point, not the finger. Without a registry or a drop point this
  // test is skipped and the ray below decides.
  if (dropPoint && MyUtil::GetDownPoint(b).y > dropPoint->position().y) {
    ToTray(f);
    return;
  }
  const glm::vec2 origin = MyGlobal::Instance(rt).Fit_InScene(glm::vec2(point));
  Vessel* ground = nullptr;
  rt.physics().raycast2D(origin, {0, -1}, INFINITY, eng::AllLayers, [&](const eng::RaycastHit2D& hit) {
    Vessel* v = hit.collider->node().getComponent<Vessel>();
    if (v && v->Mytitle == _MyTitleEnum::ground) ground = v;
    // Returning true lets the ray go on through colliders that are no ground; the first ground
    // found ends it.
    return ground == nullptr;
  });
  if (!ground) {
    ToTray(f);
    return;
  }
  if (inGround)
    HitInGround(f, *ground);
  else
    HitGround(f, *ground);
}

// Here x and y stand for the middle of the footprint's top edge, so the bottom edge lies at y -
// height. With a height of 1 and a lower limit of -5, y is raised to at least -4.
void FurnitureHitSth::HitGround(Furniture& f, Vessel& v) {
  eng::Runtime& rt = runtime();
  const eng::Bounds B = f.FootprintBounds();
  const SceneRange r = Range(rt);
  const std::vector<glm::vec2> P = Polygon(v);
  const float w = B.extents.x, height = B.size().y;

  const glm::vec3 p = MyUtil::GetUpPoint(B);
  float x = Clamp(p.x, r.L, r.Rx), y = std::max(p.y, r.Ry + height), z = p.z;
  if (!Inside({x, y}, P)) {
    // A point outside the floor is pulled to the nearest point of the outline. That may lie beyond
    // the scene's range again, which is why both limits are applied a second time below.
    glm::vec2 q = MyHelper::pintoToPolygonMinDist({x, y}, P);
    x = q.x, y = q.y, z = 0;
  }
  x = Clamp(x, r.L, r.Rx);
  y = std::max(y, r.Ry + height);
  // FindMinMaxX gives the floor's left and right edge at one height, in x and y of the result.
  // Both the bottom and the top edge of the footprint are fitted, since the floor's sides may
  // slant. With w = 1, a bottom span of 0 to 10 allows x from 1.01 to 8.99, and a top span of 2 to
  // 8 then narrows it to 3.01 to 6.99.
  const glm::vec2 bottom = MyHelper::FindMinMaxX({x, y - height}, P);
  const glm::vec2 top = MyHelper::FindMinMaxX({x, y}, P);
  x = Clamp(x, bottom.x + kEdgeInset + w, bottom.y - w - kEdgeInset);
  x = Clamp(x, top.x + kEdgeInset + w, top.y - w - kEdgeInset);
  const eng::Bounds K{{x, y - B.extents.y, z}, B.extents};

  // The solver proposes offsets against the other floor furniture. The first one that keeps the
  // box above the lower limit and its four corners inside the floor is taken; a floor too narrow
  // for the piece also fails here.
  for (glm::vec2 o : Room::Instance(rt).try2Place(K, FurnitureSiteType::OnGround)) {
    const eng::Bounds D = Moved(K, o);
    if (D.min().y < r.Ry) continue;
    const glm::vec2 tl{D.min().x, D.max().y}, br{D.max().x, D.min().y}, bl{D.min().x, D.min().y},
        tr{D.max().x, D.max().y};
    if (!(Inside(tl, P) && Inside(br, P) && Inside(bl, P) && Inside(tr, P))) continue;
    // Set before Place, which hands the furniture to the registry without naming a site.
    f.siteType = FurnitureSiteType::OnGround;
    Place(f, v, B, D, /*depthSort=*/true);
    if (auto* standing = dynamic_cast<Furniture_OnGround*>(&f)) standing->PutOnFloor();
    return;
  }
  ToTray(f);
}

// Fits only the footprint's middle line into the floor, so the upper and lower edges may reach
// past a slanting side. The room solver is not asked, so the piece may share its spot with others.
void FurnitureHitSth::HitInGround(Furniture& f, Vessel& v) {
  eng::Runtime& rt = runtime();
  const eng::Bounds B = f.FootprintBounds();
  const SceneRange r = Range(rt);
  const std::vector<glm::vec2> P = Polygon(v);
  const float w = B.extents.x, height = B.size().y;

  const glm::vec3 p = MyUtil::GetUpPoint(B);
  // Keeps the box's centre at or above -5.4: with a half height of 0.5 the top edge starts no
  // lower than -4.9.
  float x = Clamp(p.x, r.L, r.Rx), y = std::max(p.y, B.extents.y - kViewHalfHeight), z = p.z;
  if (!Inside({x, y}, P)) {
    glm::vec2 q = MyHelper::pintoToPolygonMinDist({x, y}, P);
    x = q.x, y = q.y, z = 0;
  }
  x = Clamp(x, r.L, r.Rx);
  y = std::max(y, r.Ry + height);
  const glm::vec2 middle = MyHelper::FindMinMaxX({x, y - B.extents.y}, P);
  x = Clamp(x, middle.x + kEdgeInset + w, middle.y - w - kEdgeInset);
  const eng::Bounds K{{x, y - B.extents.y, z}, B.extents};
  if (K.min().y < r.Ry) {
    ToTray(f);
    return;
  }
  // Where the floor is narrower than the piece, the clamp above cannot satisfy both sides, and one
  // end of the middle line falls outside.
  if (!Inside({K.center.x - w, K.center.y}, P) || !Inside({K.center.x + w, K.center.y}, P)) {
    ToTray(f);
    return;
  }
  f.siteType = FurnitureSiteType::InGround;
  Place(f, v, B, K, /*depthSort=*/false);
  // Place has already made the node a child, so this is the last index. Polygon reads the first
  // children as corners, and the piece must not slip in among them.
  f.node().setSiblingIndex(int(v.node().childCount()) - 1);
  // A fixed order, which is why Place was told not to sort by depth.
  f.SetThisSortingOrder(int(kInGroundOrder));
}

void FurnitureHitSth::HitWall(Furniture& f) {
  const eng::Bounds B = f.FootprintBounds();
  FurnitureSceneGlobal* registry = f.Registry();
  if (!registry) {
    ToTray(f);
    return;
  }
  for (const eng::Ref<eng::Collider2D>& ref : registry->frontWall_Coll2Ds) {
    eng::Collider2D* wall = ref.live();
    if (!wall || !wall->isActiveAndEnabled()) continue;
    if (!MyUtil::Contains_IgnoreZ(wall->bounds(), B.center)) continue;
    eng::Node& n = wall->node();
    Vessel* v = n.getComponent<Vessel>();
    // Leaves the loop rather than trying the next wall: once a wall holds the centre, a missing
    // vessel or corner, or too small a size, sends the piece to the tray.
    if (!v || n.childCount() < 3) break;
    const glm::vec3 c0 = n.child(0)->position(), c1 = n.child(1)->position(), c2 = n.child(2)->position();
    // Corners 0 and 1 span the width, corners 1 and 2 the height. A wall from x = 0 to 4 refuses a
    // footprint 5 wide.
    if (std::abs(c0.x - c1.x) < B.size().x || std::abs(c1.y - c2.y) < B.size().y) break;
    HitFrontWall(f, *v);
    return;
  }
  ToTray(f);
}

void FurnitureHitSth::HitFrontWall(Furniture& f, Vessel& v) {
  const eng::Bounds B = f.FootprintBounds();
  eng::Bounds K = B;
  const eng::Node& n = v.node();
  const glm::vec3 P0 = n.child(0)->position(), P1 = n.child(1)->position(), P2 = n.child(2)->position();
  // Moves the centre until the whole box lies on the wall: on a wall from 0 to 4, a piece with a
  // half width of 1 gets its centre between 1 and 3. HitWall has checked the size beforehand, so a
  // direct caller must do the same.
  K.center.x = Clamp(K.center.x, P0.x + B.extents.x, P1.x - B.extents.x);
  K.center.y = Clamp(K.center.y, P1.y + B.extents.y, P2.y - B.extents.y);
  // Wall pieces are not pushed aside; one overlap means the tray. The comparison uses endBounds,
  // as a neighbour may still be sliding, and skips the furniture itself in case it is already
  // listed.
  if (FurnitureSceneGlobal* registry = f.Registry())
    for (const eng::Ref<Furniture>& other : registry->SiteList(FurnitureSiteType::FrontWall))
      if (const Furniture* o = other.get(); o && o != &f && MyUtil::Intersects_IgnoreZ(K, o->endBounds)) {
        ToTray(f);
        return;
      }
  f.siteType = FurnitureSiteType::FrontWall;
  Place(f, v, B, K, /*depthSort=*/true);
}

void FurnitureHitSth::HitCeiling(Furniture& f) {
  // A piece let go anywhere else (near the delete tool, say) goes back under the floor's ceiling.
  if (auto* hanging = dynamic_cast<Furniture_Ceiling*>(&f))
    if (eng::Node* ceiling = hanging->CeilingParent(); ceiling && f.node().parent() != ceiling)
      f.node().setParent(ceiling, true);
  f.siteType = FurnitureSiteType::Ceiling;
  // Nothing is fitted or slid here, so the footprint as it hangs is the final one.
  f.endBounds = f.FootprintBounds();
  if (FurnitureSceneGlobal* registry = f.Registry()) registry->AddToSite(f);
  f.SetBorderMat(OutLineMatType::white);
}

void FurnitureHitSth::Place(Furniture& f, Vessel& v, const eng::Bounds& from, const eng::Bounds& to,
                            bool depthSort) {
  // Holds the target box before the slide has begun, so that later placements are tested against
  // where the piece will be.
  f.endBounds = to;
  if (FurnitureSceneGlobal* registry = f.Registry()) registry->AddToSite(f);
  f.node().setParent(&v.node(), true);
  if (depthSort) {
    // In a sorting group the site sets the order by height; elsewhere the furniture is drawn at its own
    // order again, not at the order it was carried at.
    const float ey = MyUtil::GetDownPoint(to).y - v.node().position().y;
    if (!HitSth::Instance(runtime()).SortingOrderFor(f.node(), f, ey, v))
      f.SetThisSortingOrder(f.startSortingOrder);
  }
  // Comes after the change of parent, so the slide runs under the new one.
  f.SlideTo(from, to);
  f.SetBorderMat(OutLineMatType::white);
}

}  // namespace game
