// The floor's layout: rebuilt from the saved state when the floor starts, written at the save points.
#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/resource/Resources.h"
#include "foundation/MyUtil.h"
#include "foundation/NodePool.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureHitSth.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "scenes/MyGlobal.h"
#include "scenes/SaveReadInfo.h"
#include "vessels/MyHelper.h"
#include "vessels/Vessel.h"

namespace game {

namespace {

constexpr glm::vec3 kOffStage{-500, 0, 0};  // where a furniture is made before it is placed
constexpr float kFloorSlack = 0.02f;        // a saved footprint may stick out this far and still be in

// The sites a saved record may name; Restore refuses the others before it makes anything.
bool SiteHoldsFurniture(FurnitureSiteType s) {
  return s == FurnitureSiteType::InGround || s == FurnitureSiteType::OnGround ||
         s == FurnitureSiteType::FrontWall || s == FurnitureSiteType::Ceiling;
}

// Gives a point outside the outline a second chance by its distance to the nearest point on it:
// 0.015 away still counts as in, 0.03 does not. Small rounding in a saved position therefore does
// not cost a piece its place.
bool InPolygonLoosely(glm::vec2 p, const std::vector<glm::vec2>& poly) {
  if (MyHelper::IsInPolygon(p, poly)) return true;
  glm::vec2 q = MyHelper::pintoToPolygonMinDist(p, poly);
  return glm::distance(p, q) <= kFloorSlack;
}

std::string Describe(const furnitureData& r) {
  std::string_view name = eng::enumName(r.furnitureType);
  // A type number without an enum name is logged as the number, so the record can still be told
  // apart.
  return name.empty() ? "number " + std::to_string(int(r.furnitureType)) : std::string(name);
}

}  // namespace

// Collects the floor areas saved pieces are checked against. Fewer than three corners enclose
// nothing, and a ground vessel that belongs to a furniture is not part of the floor.
std::vector<Vessel*> FurnitureSceneGlobal::GroundVessels() const {
  std::vector<Vessel*> out;
  for (Vessel* v : node().getComponentsInChildren<Vessel>(true))
    if (v->Mytitle == _MyTitleEnum::ground && v->pointCount >= 3 &&
        !v->node().getComponentInParent<Furniture>())
      out.push_back(v);
  return out;
}

// Takes the furniture where it stands, without the checks of CheckPlace. The site and the
// footprint are set before AddToSite so that the piece is complete when it is listed.
void FurnitureSceneGlobal::RegisterAsPlaced(const std::vector<Furniture*>& furniture) {
  for (Furniture* f : furniture) {
    f->siteType = SiteOf(*f);
    f->endBounds = f->FootprintBounds();
    AddToSite(*f);
    AddStuffCount(1);
  }
}

// Chooses between three starts: a record from a newer game leaves the saved layout alone, a floor
// without a record registers its own furniture and writes it down, and otherwise the saved records
// are restored one by one.
void FurnitureSceneGlobal::InitFurniture(SceneNameType sceneType) {
  eng::Runtime& rt = runtime();
  rt.log().debug("InitData-------------");
  const std::string floor(eng::enumName(sceneType));
  MyDataInfo& info = SaveReadInfo::Instance(rt).DataInfo();
  std::vector<Furniture*> own = node().getComponentsInChildren<Furniture>(true);

  if (info.dataVersion > kLayoutDataVersion) {
    // Makes SaveAllFurnitureData leave the furniture lists untouched, so a later save does not
    // overwrite what this game cannot read.
    keepSavedLayout = true;
    rt.log().error(floor + ": the saved record comes from a newer game (dataVersion " +
                   std::to_string(info.dataVersion) +
                   "); its furniture layout is kept as it is and the floor starts with its own furniture");
    RegisterAsPlaced(own);
    return;
  }
  auto saved = info.furnitureDatas.find(sceneType);
  if (saved == info.furnitureDatas.end()) {
    // Never saved: the floor's own furniture is its layout, and the record says so from now on.
    RegisterAsPlaced(own);
    // Filled from the site lists, the same source SaveAllFurnitureData uses.
    std::vector<furnitureData>& list = info.furnitureDatas[sceneType];
    for (auto& [site, placed] : Furnitures_InScene())
      for (const eng::Ref<Furniture>& f : placed)
        if (Furniture* live = f.get()) list.push_back(live->GetFurnitureData());
    return;
  }

  const std::vector<furnitureData> records = saved->second;  // placing never changes the saved list
  // Restore takes a piece off this list once a record has claimed it; what is left at the end is
  // destroyed.
  std::vector<Furniture*> unused = own;
  int dropped = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    // An empty string means the piece was placed. Any other text is the reason for the log, and
    // the loop goes on, so one bad record does not cost the rest.
    std::string why = Restore(records[i], unused);
    if (why.empty()) continue;
    ++dropped;
    rt.log().error(floor + ": left out saved furniture " + std::to_string(i) + " (" + Describe(records[i]) +
                   "): " + why);
  }
  // The floor's own pieces that the layout no longer has were deleted or never there.
  for (Furniture* f : unused) rt.destroy(f->node());
  if (dropped > 0)
    rt.log().error(floor + ": " + std::to_string(dropped) +
                   " saved furniture left out; the layout is written whole again at the next save");
}

// Places one record and returns an empty string, or returns the reason and registers nothing.
// After a failed place check a newly made node is destroyed, while one of the floor's own pieces
// goes back to its old parent and position and stays in unused, where a later record of the same
// type can still claim it.
std::string FurnitureSceneGlobal::Restore(const furnitureData& record, std::vector<Furniture*>& unused) {
  eng::Runtime& rt = runtime();
  if (!IsKnownFurnitureType(record.furnitureType)) return "no such catalog entry";
  if (!SiteHoldsFurniture(record.siteType))
    return "no site " + std::to_string(int(record.siteType)) + " for a furniture";
  // Checked before a node is made, so a refusal here needs no cleaning up. With a count of 50 the
  // next record is left out.
  if (createdFurnitureCount >= FurnitureGlobal::maxFurnitureCountEachScene)
    return "the floor already holds " + std::to_string(FurnitureGlobal::maxFurnitureCountEachScene) +
           " furniture";

  Furniture* f = nullptr;
  bool reused = false;
  // Pieces are matched by type alone: the first unclaimed one is used, whatever its position,
  // since the record moves it anyway. Only without a match is the template loaded.
  auto own = std::find_if(unused.begin(), unused.end(),
                          [&](Furniture* u) { return u->furnitureType == record.furnitureType; });
  if (own != unused.end()) {
    f = *own;
    reused = true;
  } else {
    const std::string path = FurnitureTemplatePath(record.furnitureType);
    std::shared_ptr<const eng::Template> tpl = rt.resources().loadTemplate(path);
    if (!tpl) return "no template \"" + path + "\"";
    eng::Node& made =
        NodePool::Instance(rt).CreateObject(path, *tpl, kOffStage, glm::quat(1, 0, 0, 0), &node());
    f = made.getComponent<Furniture>();
    if (!f) {
      rt.destroy(made);
      return "the template \"" + path + "\" is no furniture";
    }
  }
  // The site follows from the kind of piece, and the record must agree with it. Nothing has been
  // moved yet, so a reused piece needs no putting back.
  if (SiteOf(*f) != record.siteType) {
    if (!reused) rt.destroy(f->node());
    return "saved at the site " + std::string(eng::enumName(record.siteType)) + ", which is not its kind's";
  }
  // Both are noted before SetFurnitureData changes them, for the way back after a failed check.
  const glm::vec3 before = f->node().position();
  eng::Node* beforeParent = f->node().parent();
  f->SetFurnitureData(record);
  // Its footprint where it now stands, which is what the solver and the next save go by.
  const eng::Bounds footprint = f->FootprintBounds();
  // Can only be asked now, since the footprint is known once the piece stands where the record
  // puts it.
  std::string why = CheckPlace(*f, footprint);
  if (!why.empty()) {
    if (reused) {
      f->node().setParent(beforeParent, true);
      f->node().setPosition(before);
    } else {
      rt.destroy(f->node());
    }
    return why;
  }
  // Claimed only after the last check has passed; earlier, a refused piece would be neither placed
  // nor among those destroyed at the end.
  if (reused) std::erase(unused, f);
  // Later records are tested for overlap against this box, so it is set before the piece is
  // listed.
  f->endBounds = footprint;
  AddToSite(*f);
  AddStuffCount(1);
  return {};
}

// Tests footprint b by the rules of f's site and returns the reason for a refusal, or an empty
// string. Overlap is tested against pieces already registered, so of two overlapping records the
// earlier one stays.
std::string FurnitureSceneGlobal::CheckPlace(Furniture& f, const eng::Bounds& b) const {
  const glm::vec3 lo = b.min(), hi = b.max();
  // Comes first because comparisons with NaN are false: the ceiling limits below would let such a
  // place through.
  if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y))
    return "its place is no number";
  // One floor area must hold all the points. A piece lying half on one area and half on another is
  // refused.
  auto onSomeFloor = [&](std::initializer_list<glm::vec2> points) {
    for (Vessel* v : GroundVessels()) {
      const std::vector<glm::vec2> poly = FurnitureHitSth::Polygon(*v);
      if (std::all_of(points.begin(), points.end(), [&](glm::vec2 p) { return InPolygonLoosely(p, poly); }))
        return true;
    }
    return false;
  };
  // A site with nothing listed yet has no overlap, and f never counts against itself.
  auto overlapsPlaced = [&](FurnitureSiteType site) {
    auto it = _furnitures_InScene.find(site);
    if (it == _furnitures_InScene.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const eng::Ref<Furniture>& r) {
      const Furniture* o = r.get();
      return o && o != &f && MyUtil::Intersects_IgnoreZ(b, o->endBounds);
    });
  };
  switch (f.siteType) {
    case FurnitureSiteType::OnGround:
      // The four corners must be on the floor, as in HitGround, but with the slack of
      // InPolygonLoosely.
      if (!onSomeFloor({{lo.x, lo.y}, {hi.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}}))
        return "it lies outside the floor";
      if (overlapsPlaced(FurnitureSiteType::OnGround)) return "it overlaps another furniture";
      return {};
    case FurnitureSiteType::InGround:
      // Only the ends of the middle line count, as in HitInGround, and overlap is allowed.
      if (!onSomeFloor({{lo.x, b.center.y}, {hi.x, b.center.y}})) return "it lies outside the floor";
      return {};
    case FurnitureSiteType::FrontWall: {
      // The centre alone must be on a wall; the edges are not tested here.
      bool onWall = std::any_of(frontWall_Coll2Ds.begin(), frontWall_Coll2Ds.end(),
                                [&](const eng::Ref<eng::Collider2D>& w) {
                                  const eng::Collider2D* c = w.get();
                                  return c && MyUtil::Contains_IgnoreZ(c->bounds(), b.center);
                                });
      if (!onWall) return "it lies outside the walls";
      if (overlapsPlaced(FurnitureSiteType::FrontWall)) return "it overlaps another furniture";
      return {};
    }
    case FurnitureSiteType::Ceiling: {
      MyGlobal& g = MyGlobal::Instance(runtime());
      const eng::Node* left = g.leftRange.get();
      const eng::Node* right = g.rightDownRange.get();
      // The global markers count only when they lie below this floor's node, as they may belong to
      // another scene. Otherwise the floor's own "Left" and "Right" are looked up, and a side
      // without a marker sets no limit.
      const eng::Node* l = left && left->isChildOf(node()) ? left : node().find("Left");
      const eng::Node* r = right && right->isChildOf(node()) ? right : node().find("Right");
      // Only the centre is tested. Its height may be up to 10.8 from zero, twice the view's half
      // height.
      if ((l && b.center.x < l->position().x) || (r && b.center.x > r->position().x) ||
          std::abs(b.center.y) > 2 * FurnitureHitSth::kViewHalfHeight)
        return "it lies outside the floor";
      return {};
    }
    default:
      return "no site for a furniture";
  }
}

// Rebuilds the floor's list from the registered pieces and replaces the saved one whole, so
// deleted pieces and records left out at the start disappear from it. A furniture in no site list
// is not saved.
void FurnitureSceneGlobal::SaveAllFurnitureData(SceneNameType sceneType) {
  eng::Runtime& rt = runtime();
  rt.log().debug("SaveData-------------");
  SaveReadInfo& save = SaveReadInfo::Instance(rt);
  if (keepSavedLayout) {
    // The file is still written, so the rest of the record is saved while its furniture lists stay
    // as they were read.
    save.CreateJson();
    return;
  }
  std::vector<furnitureData> list;
  for (auto& [site, placed] : Furnitures_InScene())
    for (const eng::Ref<Furniture>& f : placed)
      if (Furniture* live = f.live()) list.push_back(live->GetFurnitureData());
  save.DataInfo().furnitureDatas[sceneType] = std::move(list);
  save.CreateJson();
}

}  // namespace game
