#include "app/Invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "app/CatalogInvariant.h"
#include "app/CatalogPartsInvariant.h"
#include "app/DriftInvariants.h"
#include "app/FoodInvariants.h"
#include "app/FurnitureInvariant.h"
#include "app/OutfitLedger.h"
#include "app/OutlineInvariant.h"
#include "app/PropInvariants.h"
#include "app/SwimInvariant.h"
#include "app/WearInvariants.h"
#include "audio/AudioManager.h"
#include "audio/SoundSetting.h"
#include "characters/Character.h"
#include "characters/CharacterPoint.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/io/StateDump.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/LeftOut.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/Effect.h"
#include "furniture/catalog/BanshiItem_Furniture.h"
#include "furniture/catalog/BanshiItem_Toy.h"
#include "guide/HintHand.h"
#include "input/MyCollButton.h"
#include "input/TouchFrame.h"
#include "input/TouchItem.h"
#include "items/Cup.h"
#include "items/food/Food.h"
#include "props/ChangeWeather.h"
#include "props/FishMove.h"
#include "props/MyGlobalLight.h"
#include "props/OpenCloseShelf_Coll.h"
#include "props/OpenLight.h"
#include "props/Printer.h"
#include "props/SwitchScreen.h"
#include "props/TellingTime.h"
#include "props/ToiletPaper.h"
#include "props/paint/Paint.h"
#include "props/photo/TakePicture.h"
#include "scenes/BuildingScroll.h"
#include "scenes/DontDestory.h"
#include "scenes/MyDataInfo.h"
#include "scenes/MyGlobal.h"
#include "scenes/SaveReadInfo.h"
#include "scenes/SelectRoomGlobal.h"
#include "scenes/Start_Anim.h"
#include "scenes/building/SoundSwitch.h"
#include "vessels/Goods.h"
#include "vessels/MyGroundLine.h"
#include "vessels/Trash.h"
#include "vessels/Vessel.h"

namespace app {

namespace {

// The longest an item may go untouchable: the bin's swallow (0.8 s) followed by the respawn (1 s
// waiting, 0.5 s growing, 0.3 s dropping back) takes 2.6 s.
constexpr double kColliderOffSeconds = 5;
// A puff is shown for its delay; a few frames more are allowed before it counts as never ended.
constexpr double kEffectGraceSeconds = 0.5;
// The longest an item may be on its way between places (a fall, a hop, a slide into the bin).
constexpr double kBetweenPlacesSeconds = 5;
// Checks in a row a container's count may disagree with what it holds: an item the scene data puts
// inside a container enters it one frame after it starts, and is inside but not yet counted meanwhile.
constexpr int kCountLagChecks = 2;
// The longest a character may be neither in the panel's row nor in a container of the shown floor: a
// floor switch takes it back to the row 1.5 s after the switch began, a drop takes a few frames.
constexpr double kCharacterAwaySeconds = 3;
// How far outside its floor's markers a resting item may lie.
constexpr float kFloorTolerance = 0.1f;

uint64_t keyOf(eng::ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(const glm::quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

std::string text(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", double(v));
  return buf;
}
std::string text(const glm::vec3& v) { return "(" + text(v.x) + ", " + text(v.y) + ", " + text(v.z) + ")"; }
std::string text(const glm::quat& q) {
  return "(" + text(q.w) + ", " + text(q.x) + ", " + text(q.y) + ", " + text(q.z) + ")";
}
std::string seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f s", s);
  return buf;
}

std::string pathOf(const eng::Node* node) { return node ? eng::dumpPath(*node) : std::string("(no parent)"); }

InvariantBreak broken(std::string invariant, const eng::Node* node, std::string detail) {
  return {std::move(invariant), node ? eng::dumpPath(*node) : std::string(), std::move(detail)};
}

bool anyTweenRunning(const game::Goods& g) {
  return g.moveY_Tween.isActive() || g.moveX_Tween.isActive() || g.move_Tween.isActive() ||
         g.rotateTween.isActive() || g.scaleTween.isActive();
}

// Carried by a character: what it was given while in the panel stays unpickable until it leaves the
// character, however long that takes.
// A sheet hanging on its toilet roll, or a paper in its printer's tray: handed out, not taken yet.
bool waitsAtItsSource(eng::Node& n) {
  eng::Node* parent = n.parent();
  if (!parent) return false;
  if (auto* sheet = n.getComponent<game::ToiletPaperItem>())
    return sheet->canCreatePaper && parent->getComponent<game::ToiletPaper>();
  for (eng::Node* up = parent->parent(); up; up = up->parent())
    if (auto* printer = up->getComponent<game::Printer>()) return printer->createPaper_Par.get() == parent;
  return false;
}

bool carriedByCharacter(eng::Node& n) {
  for (eng::Node* up = n.parent(); up; up = up->parent())
    if (up->getComponent<game::Character>()) return true;
  return false;
}

// Inside a cupboard that is shut (the fridge's food): untouchable until it opens, however long.
bool insideShutCupboard(eng::Node& n) {
  for (eng::Node* up = n.parent(); up; up = up->parent())
    if (auto* cupboard = up->getComponent<game::OpenCloseShelf_Coll>()) {
      eng::Node* inside = cupboard->opened_Obj.live();
      return !cupboard->isOpened && inside && n.isChildOf(*inside);
    }
  return false;
}

// What the checker remembers of one item between checks.
struct ItemMemory {
  uint64_t seenAt = 0;                       // the check that last saw it
  bool colliderSeenOn = false;               // only a collider that was on can be "left off"
  std::optional<double> colliderOffSince;    // game time
  std::optional<double> outOfPlaceSince;     // game time
  std::optional<double> animatingSince;      // game time
  std::optional<double> characterAwaySince;  // game time: a character out of the row and the floor
};

}  // namespace

struct InvariantChecker::State {
  uint64_t checks = 0;
  std::unordered_map<uint64_t, ItemMemory> items;     // by the item's object id
  std::unordered_map<uint64_t, int> countMismatches;  // by the container's object id: checks in a row
  struct EffectShown {
    uint64_t end = 0;  // the pending end it was seen with (a re-enable starts a new one)
    double since = 0;
    uint64_t seenAt = 0;
  };
  std::unordered_map<uint64_t, EffectShown> effects;  // by the effect's object id
  struct Speaking {
    double since = 0;
    uint64_t seenAt = 0;
  };
  std::unordered_map<uint64_t, Speaking> speaking;  // by the talking clock's object id
  std::optional<std::string> savedText;             // the saved record last parsed
  std::optional<std::string> saveError;             // why it did not parse
  std::optional<float> rideStartY;                  // the building's y when the current lift ride began

  eng::Runtime* rt = nullptr;
  std::vector<eng::Node*> nodes;
  std::vector<game::Goods*> goods;
  std::vector<game::Vessel*> vessels;
  std::vector<game::Effect*> shownEffects;
  std::vector<game::Character*> characters;       // started ones, active or not
  std::vector<game::TellingTime*> talkingClocks;  // speaking ones
  int heldItems = 0;
  std::vector<const game::Goods*> pulledFromCatalog;  // items a finger carries out of the catalog's list
  eng::Node* activeRoot = nullptr;
  bool haveActiveRoot = false;        // false without MyGlobal: loose items are roots then
  bool activeFloorHasGround = false;  // the floor shown has a room floor (a "ground" container)

  std::optional<InvariantBreak> run(eng::Runtime& runtime);
  void gather();
  std::optional<InvariantBreak> treeAndTransforms();
  std::optional<InvariantBreak> fingerCount();
  std::optional<InvariantBreak> shownSceneWhole();
  std::optional<InvariantBreak> itemPlaces(std::optional<InvariantBreak>& floorBreak);
  std::optional<InvariantBreak> vesselCounts();
  std::optional<InvariantBreak> characterPlaces();
  std::string characterPlace(game::Character& c);
  std::string aboveTheGround(glm::vec3 p, eng::Node* right);
  std::optional<InvariantBreak> savedRecord();
  std::optional<InvariantBreak> effectsEnd();
  std::optional<InvariantBreak> startButton();
  std::optional<InvariantBreak> clocksQuiet();
  std::optional<InvariantBreak> buildingScroll();
  std::optional<InvariantBreak> soundSwitch();
  std::optional<InvariantBreak> cupDrinks();
  std::optional<InvariantBreak> propLooks();
  std::optional<InvariantBreak> dayNight();
  std::optional<InvariantBreak> doorMarks();
  std::optional<InvariantBreak> guideOver();
  std::optional<InvariantBreak> catalogCarriesAlone();
  std::optional<InvariantBreak> paintAndPhotos();
  std::vector<game::ChangeWeather*> weathers;  // the shown scenes' day-and-night keepers
  OutfitLedger outfits;                        // how many of each outfit there are

  std::vector<game::Food*> foods;  // started food of the live tree
  FoodInvariants foodWatch;
  std::vector<const eng::Node*> catalogCarried;  // pieces a catalog entry's finger carries out now
};

void InvariantChecker::State::gather() {
  nodes.clear();
  goods.clear();
  vessels.clear();
  shownEffects.clear();
  characters.clear();
  talkingClocks.clear();
  weathers.clear();
  foods.clear();
  catalogCarried.clear();
  heldItems = 0;
  pulledFromCatalog.clear();
  rt->forEachNode([&](eng::Node& n) {
    nodes.push_back(&n);
    if (n.isDestroyed()) return;
    for (const auto& c : n.components()) {
      if (c->isDestroyed()) continue;
      if (auto* item = dynamic_cast<game::TouchItem*>(c.get()); item && item->FingerID >= 0) ++heldItems;
      if (auto* entry = dynamic_cast<game::BanshiItem_Toy*>(c.get()); entry && entry->isDragOut)
        if (const game::Goods* carried = entry->toy_TCT.get()) pulledFromCatalog.push_back(carried);
      // A shown effect: on, and either in the visible tree or with its end pending.
      if (auto* e = dynamic_cast<game::Effect*>(c.get());
          e && e->enabled() && n.activeSelf() && (n.activeInHierarchy() || e->hide_Coro))
        shownEffects.push_back(e);
      if (auto* chara = dynamic_cast<game::Character*>(c.get()); chara && chara->hasStarted())
        characters.push_back(chara);
      if (auto* clock = dynamic_cast<game::TellingTime*>(c.get()); clock && !clock->isFinished)
        talkingClocks.push_back(clock);
      if (!n.activeInHierarchy()) continue;
      if (auto* w = dynamic_cast<game::ChangeWeather*>(c.get()); w && w->hasStarted()) weathers.push_back(w);
      if (auto* g = dynamic_cast<game::Goods*>(c.get()); g && g->hasStarted()) goods.push_back(g);
      if (auto* f = dynamic_cast<game::Food*>(c.get()); f && f->hasStarted()) foods.push_back(f);
      if (auto* entry = dynamic_cast<game::BanshiItem_Furniture*>(c.get()))
        if (const eng::Node* out = entry->CarriedOut()) catalogCarried.push_back(out);
      if (auto* v = dynamic_cast<game::Vessel*>(c.get())) vessels.push_back(v);
    }
  });
  activeRoot = nullptr;
  haveActiveRoot = false;
  if (game::MyGlobal* global = game::MyGlobal::Existing(*rt); global && !global->isDestroyed()) {
    haveActiveRoot = true;
    activeRoot = global->ActiveScene_Tf();
  }
}

std::optional<InvariantBreak> InvariantChecker::State::treeAndTransforms() {
  for (eng::Node* n : nodes) {
    if (!n->isDestroyed() && n->parent() && n->parent()->isDestroyed())
      return broken("orphan-node", n, "live, under the destroyed " + pathOf(n->parent()));
  }
  for (eng::Node* n : nodes) {
    if (!finite(n->localPosition()))
      return broken("finite-transform", n, "position " + text(n->localPosition()));
    if (!finite(n->localRotation()))
      return broken("finite-transform", n, "rotation " + text(n->localRotation()));
    if (!finite(n->localScale())) return broken("finite-transform", n, "scale " + text(n->localScale()));
  }
  return std::nullopt;
}

std::optional<InvariantBreak> InvariantChecker::State::fingerCount() {
  game::TouchFrame* frame = game::TouchFrame::Existing(*rt);
  if (!frame || frame->isDestroyed()) return std::nullopt;  // nobody dispatches touches: nothing to count
  if (frame->fingerCount != heldItems)
    return broken("finger-count", &frame->node(),
                  "fingerCount is " + std::to_string(frame->fingerCount) + " but " +
                      std::to_string(heldItems) + " items are held");
  return std::nullopt;
}

// A floor whose file could not be read is only a stand-in: no way into it may show it.
std::optional<InvariantBreak> InvariantChecker::State::shownSceneWhole() {
  if (const eng::LeftOut* mark = activeRoot ? activeRoot->getComponent<eng::LeftOut>() : nullptr)
    return broken("shown-scene-whole", activeRoot, "shown, but left out: " + mark->reason);
  return std::nullopt;
}

std::optional<InvariantBreak> InvariantChecker::State::itemPlaces(std::optional<InvariantBreak>& floorBreak) {
  const double now = rt->time().time;
  std::optional<InvariantBreak> first;
  auto note = [&](InvariantBreak b) {
    if (!first) first = std::move(b);
  };

  eng::Node* left = activeRoot ? activeRoot->find("Left") : nullptr;
  eng::Node* right = activeRoot ? activeRoot->find("Right") : nullptr;

  for (game::Goods* g : goods) {
    if (dynamic_cast<game::Character*>(g)) continue;    // characters have a place rule of their own
    if (dynamic_cast<game::TakePicture*>(g)) continue;  // the photo camera is tapped, never carried
    // Pulled out of the catalog's list, the item follows the list's finger, not one of its own.
    eng::Node& n = g->node();
    ItemMemory& memory = items[keyOf(g->id())];
    memory.seenAt = checks;

    // The collider: off only for a bounded animation, or while a character carries the item.
    if (eng::BoxCollider* box = n.getComponent<eng::BoxCollider>();
        box && !carriedByCharacter(n) && !insideShutCupboard(n)) {
      if (box->enabled()) {
        memory.colliderSeenOn = true;
        memory.colliderOffSince.reset();
      } else if (memory.colliderSeenOn) {
        if (!memory.colliderOffSince) memory.colliderOffSince = now;
        if (now - *memory.colliderOffSince > kColliderOffSeconds)
          note(broken("item-in-one-place", &n,
                      "its collider has been off for " + seconds(now - *memory.colliderOffSince) +
                          " (a swallow or respawn that never ended)"));
      }
    }

    const bool held = g->FingerID >= 0;
    const bool animating = anyTweenRunning(*g) || g->ReleasePending() ||
                           (g->fallDown_Coro && rt->routines().isRunning(g->fallDown_Coro));
    game::Vessel* vessel = g->parentVessel.live();
    // The time on its way counts from the release: what a finger does to it meanwhile (a carried piece
    // drawn to the delete tool again every frame) is not a journey that never ends.
    if (!animating || held)
      memory.animatingSince.reset();
    else if (!memory.animatingSince)
      memory.animatingSince = now;
    // An animation that never ends (a loop, a paused tween) is not on its way anywhere.
    const bool settled =
        !animating || (memory.animatingSince && now - *memory.animatingSince > kBetweenPlacesSeconds);

    // Where it is; empty when it is in exactly one place.
    std::string wrong;
    bool loose = false;
    if (held != g->touchOn) {
      wrong =
          "FingerID is " + std::to_string(g->FingerID) + " but touchOn is " + (g->touchOn ? "true" : "false");
    } else if (held) {
      if (vessel)
        wrong = "held by finger " + std::to_string(g->FingerID) + " and also in the container " +
                pathOf(&vessel->node());
    } else if (vessel) {
      if (dynamic_cast<game::Trash*>(vessel))
        wrong = "names the bin " + pathOf(&vessel->node()) + " as its container";
      else if (!n.isChildOf(vessel->node()))
        wrong = "names the container " + pathOf(&vessel->node()) + " but hangs under " + pathOf(n.parent());
    } else if (!g->parentVessel.id().isNull()) {
      wrong = "names a container that is gone, and hangs under " + pathOf(n.parent());
    } else if (waitsAtItsSource(n)) {
      // handed out and not taken yet: its place is the prop that made it
    } else {
      eng::Node* looseParent = haveActiveRoot ? activeRoot : nullptr;
      loose = n.parent() == looseParent;
      if (!loose)
        wrong = "in no container, held by no finger and not loose under " +
                (looseParent ? pathOf(looseParent) : std::string("its scene")) + ": hangs under " +
                pathOf(n.parent());
    }

    if (wrong.empty()) {
      memory.outOfPlaceSince.reset();
    } else {
      // On its way somewhere (a running tween or fall): allowed for a while.
      if (!memory.outOfPlaceSince) memory.outOfPlaceSince = now;
      const double away = now - *memory.outOfPlaceSince;
      if (!animating)
        note(broken("item-in-one-place", &n, wrong));
      else if (away > kBetweenPlacesSeconds)
        note(broken("item-in-one-place", &n, wrong + ", still animating after " + seconds(away)));
    }

    // A loose item at rest lies on its floor.
    const bool pulled =
        std::find(pulledFromCatalog.begin(), pulledFromCatalog.end(), g) != pulledFromCatalog.end();
    const bool carriedOut =
        std::find(catalogCarried.begin(), catalogCarried.end(), &n) != catalogCarried.end();
    // A touch-pool fish swims about its water on its own, above the floor ("fish-swims-on" watches it).
    const bool swims = dynamic_cast<const game::FishMove*>(g) != nullptr;
    if (loose && !held && !pulled && !carriedOut && !swims && settled && !floorBreak) {
      const glm::vec3 p = n.position();
      std::string outside;
      if (left && p.x < left->position().x - kFloorTolerance)
        outside = "x " + text(p.x) + " left of \"Left\" at " + text(left->position().x);
      else if (right && p.x > right->position().x + kFloorTolerance)
        outside = "x " + text(p.x) + " right of \"Right\" at " + text(right->position().x);
      else if (right && p.y < right->position().y - kFloorTolerance)
        outside = "y " + text(p.y) + " below \"Right\" at " + text(right->position().y);
      if (outside.empty()) outside = aboveTheGround(p, right);
      if (!outside.empty()) floorBreak = broken("item-in-floor", &n, "at rest outside its floor: " + outside);
    }
  }
  return first;
}

std::string InvariantChecker::State::aboveTheGround(glm::vec3 p, eng::Node* right) {
  // A let-go item falls to the ground line below it (never lower than "Right"), or stays where it was
  // let go in front of it; so it never rests above the line. Without a line below it stays anywhere.
  std::optional<float> ground;
  rt->physics().raycast2D({p.x, p.y}, {0, -1}, INFINITY, eng::AllLayers, [&](const eng::RaycastHit2D& hit) {
    if (hit.collider->node().name() != game::MyGroundLine::kGroundLineName) return true;
    ground = hit.point.y;
    return false;
  });
  if (!ground) return "";
  if (right) ground = std::max(*ground, right->position().y);
  if (p.y <= *ground + kFloorTolerance) return "";
  return "y " + text(p.y) + " hangs above the ground line at " + text(*ground);
}

std::optional<InvariantBreak> InvariantChecker::State::vesselCounts() {
  std::optional<InvariantBreak> first;
  std::unordered_map<uint64_t, int> mismatches;
  for (game::Vessel* v : vessels) {
    eng::Node& n = v->node();
    int held = 0;
    bool settling = false;
    if (!dynamic_cast<game::Trash*>(v)) {
      // Items hang under the container or under a plain node of it (a hand's grip); an item's own
      // subtree is its own business.
      auto countIn = [&](auto& self, eng::Node& under, size_t from) -> void {
        for (size_t i = from; i < under.childCount(); ++i) {
          eng::Node* child = under.child(i);
          if (child->isDestroyed()) continue;
          // A character's placeholder keeps its place while the character waits in the panel.
          if (auto* p = child->getComponent<game::CharacterPoint>();
              p && !p->characterName.empty() && child->activeSelf()) {
            ++held;
            continue;
          }
          game::Goods* g = child->getComponent<game::Goods>();
          if (!g) {
            if (!child->getComponent<game::Vessel>()) self(self, *child, 0);
            continue;
          }
          if (!g->hasStarted() && child->activeInHierarchy()) settling = true;  // finds its container first
          if (g->parentVessel.get() == v) ++held;
        }
      };
      countIn(countIn, n, size_t(std::max(v->pointCount, 0)));
    }
    if (settling || held == v->itemCount) continue;
    const uint64_t key = keyOf(v->id());
    const int inARow = countMismatches.count(key) ? countMismatches[key] + 1 : 1;
    mismatches[key] = inARow;
    if (inARow >= kCountLagChecks && !first)
      first =
          broken("vessel-count", &n,
                 "itemCount is " + std::to_string(v->itemCount) + " but it holds " + std::to_string(held) +
                     (dynamic_cast<game::Trash*>(v) ? " (the bin never holds anything)" : ""));
  }
  countMismatches = std::move(mismatches);
  return first;
}

// Where a character is, empty when that is a place it may be: held by a finger, sitting in the panel's
// row, or in exactly one container (a live one it hangs under) of the floor shown.
std::string InvariantChecker::State::characterPlace(game::Character& c) {
  eng::Node& n = c.node();
  if (c.FingerID >= 0) return "";
  game::Vessel* vessel = c.parentVessel.live();
  if (c.InBanShi()) {
    if (vessel) return "sits in the panel's row and also names the container " + pathOf(&vessel->node());
    return "";
  }
  // A floor not built yet has no room floors: a character let go there stays where it was let go.
  if (!vessel && c.parentVessel.id().isNull() && activeRoot && n.parent() == activeRoot &&
      !activeFloorHasGround)
    return "";
  if (!vessel)
    return c.parentVessel.id().isNull()
               ? "in no container and not in the panel's row: hangs under " + pathOf(n.parent())
               : "names a container that is gone, and hangs under " + pathOf(n.parent());
  if (!n.isChildOf(vessel->node()))
    return "names the container " + pathOf(&vessel->node()) + " but hangs under " + pathOf(n.parent());
  if (!activeRoot || !vessel->node().isChildOf(*activeRoot) || !vessel->node().activeInHierarchy())
    return "in the container " + pathOf(&vessel->node()) + ", which is not in the floor shown (" +
           pathOf(activeRoot) + ")";
  return "";
}

std::optional<InvariantBreak> InvariantChecker::State::characterPlaces() {
  if (!haveActiveRoot) return std::nullopt;  // no floors: nothing to be in
  activeFloorHasGround =
      activeRoot && std::any_of(vessels.begin(), vessels.end(), [&](game::Vessel* v) {
        return v->Mytitle == game::_MyTitleEnum::ground && v->node().isChildOf(*activeRoot);
      });
  const double now = rt->time().time;
  std::optional<InvariantBreak> first;
  for (game::Character* c : characters) {
    ItemMemory& memory = items[keyOf(c->id())];
    memory.seenAt = checks;
    const std::string wrong = characterPlace(*c);
    if (wrong.empty()) {
      memory.characterAwaySince.reset();
      continue;
    }
    if (!memory.characterAwaySince) memory.characterAwaySince = now;
    const double away = now - *memory.characterAwaySince;
    if (away > kCharacterAwaySeconds && !first)
      first = broken("character-in-one-place", &c->node(), wrong + ", for " + seconds(away));
  }
  return first;
}

std::optional<InvariantBreak> InvariantChecker::State::savedRecord() {
  eng::Preferences& prefs = rt->prefs();
  const char* key = game::SaveReadInfo::kPrefsKey;
  if (!prefs.has(key)) {
    savedText.reset();
    saveError.reset();
    return std::nullopt;
  }
  std::string saved = prefs.getString(key);
  if (saved != savedText) {
    saveError.reset();
    try {
      game::MyDataInfo::fromJsonText(saved);
    } catch (const std::exception& e) {
      saveError = e.what();
    }
    savedText = std::move(saved);
  }
  if (!saveError) return std::nullopt;
  game::SaveReadInfo* keeper = game::SaveReadInfo::Existing(*rt);
  return broken(
      "save-parses", keeper ? &keeper->node() : nullptr,
      "the saved record (preferences key \"" + std::string(key) + "\") does not parse: " + *saveError);
}

std::optional<InvariantBreak> InvariantChecker::State::effectsEnd() {
  const double now = rt->time().time;
  std::optional<InvariantBreak> first;
  for (game::Effect* e : shownEffects) {
    EffectShown& shown = effects[keyOf(e->id())];
    if (shown.seenAt + 1 != checks || shown.end != e->hide_Coro.value) {
      shown.end = e->hide_Coro.value;
      shown.since = now;
    }
    shown.seenAt = checks;
    const double for_ = now - shown.since;
    if (for_ > e->delayTime + kEffectGraceSeconds && !first)
      first = broken("effect-ends", &e->node(),
                     "shown for " + seconds(for_) + " though it ends " + seconds(e->delayTime) +
                         " after it is enabled (never back in the pool)");
  }
  std::erase_if(effects, [&](const auto& entry) { return entry.second.seenAt != checks; });
  return first;
}

// The start button takes taps only once the intro has put everything in place: its picture out and the
// wings grown to their full size.
std::optional<InvariantBreak> InvariantChecker::State::startButton() {
  game::Start_Anim* start = rt->findObjectOfType<game::Start_Anim>();
  if (!start || !start->IsReady()) return std::nullopt;
  eng::Image* picture = start->startImg.get();
  eng::Node* wings = start->chiBang_Tf.get();
  if (picture && !picture->node().activeInHierarchy())
    return broken("start-button-ready", &start->startBtn.get()->node(),
                  "takes taps while its picture is hidden");
  if (wings && (!wings->activeInHierarchy() || std::abs(wings->localScale().x - 1) > 1e-3f))
    return broken("start-button-ready", &start->startBtn.get()->node(),
                  "takes taps while the wings are at scale " + text(wings->localScale().x));
  return std::nullopt;
}

// A talking clock speaks only where it is seen, and a sentence ends: the longest one (nine words, such
// as 23:59 in Mandarin) lasts well under kLongestSentenceSeconds.
std::optional<InvariantBreak> InvariantChecker::State::clocksQuiet() {
  constexpr double kLongestSentenceSeconds = 15;
  const double now = rt->time().time;
  std::optional<InvariantBreak> first;
  for (game::TellingTime* clock : talkingClocks) {
    Speaking& s = speaking[keyOf(clock->id())];
    if (s.seenAt + 1 != checks) s.since = now;
    s.seenAt = checks;
    if (first) continue;
    if (!clock->node().activeInHierarchy())
      first = broken("clock-quiet", &clock->node(), "speaks (\"" + clock->nowWord + "\") while not shown");
    else if (now - s.since > kLongestSentenceSeconds)
      first = broken("clock-quiet", &clock->node(), "has spoken for " + seconds(now - s.since));
  }
  std::erase_if(speaking, [&](const auto& entry) { return entry.second.seenAt != checks; });
  return first;
}

// The building slides only between the lobby and the roof, and not at all while the lift rides.
std::optional<InvariantBreak> InvariantChecker::State::buildingScroll() {
  game::BuildingScroll* scroll = rt->findObjectOfType<game::BuildingScroll>();
  eng::Node* content = scroll ? scroll->content.live() : nullptr;
  if (!content) {
    rideStartY.reset();
    return std::nullopt;
  }
  float y = content->localPosition().y;
  if (!(y >= scroll->minY - 1e-3f && y <= scroll->maxY + 1e-3f))
    return broken("building-scroll-range", content,
                  "at y " + text(y) + ", outside " + text(scroll->minY) + " to " + text(scroll->maxY));
  game::SelectRoomGlobal* building = game::SelectRoomGlobal::Existing(*rt);
  if (!building || !building->Riding()) {
    rideStartY.reset();
    return std::nullopt;
  }
  if (!rideStartY) rideStartY = y;
  if (std::abs(*rideStartY - y) > 1e-4f)
    return broken("building-still-while-riding", content,
                  "moved from y " + text(*rideStartY) + " to " + text(y) + " while the lift rides");
  return std::nullopt;
}

// What is heard is what the parents' switch shows and keeps: both volumes full or both silent, the music
// never louder than its volume (not even in a fade), and the same choice in the preferences.
std::optional<InvariantBreak> InvariantChecker::State::soundSwitch() {
  game::AudioManager* audio = rt->findObjectOfType<game::AudioManager>();
  if (!audio) return std::nullopt;
  if (eng::AudioSource* music = audio->musicAudioSource.get();
      music && music->volume() > audio->musicVolume + 1e-4f)
    return broken("sound-switch", &audio->node(),
                  "music at " + text(music->volume()) + ", above its volume " + text(audio->musicVolume));
  game::SoundSwitch* sw = rt->findObjectOfType<game::SoundSwitch>();
  if (!sw) return std::nullopt;
  const float volume = sw->soundOn ? 1.0f : 0.0f;
  if (audio->musicVolume != volume || audio->soundVolume != volume ||
      game::SoundSetting::IsOn(rt->prefs()) != sw->soundOn)
    return broken("sound-switch", &sw->node(),
                  std::string("shows sound ") + (sw->soundOn ? "on" : "off") + " with music volume " +
                      text(audio->musicVolume) + ", sound volume " + text(audio->soundVolume) + ", kept " +
                      (game::SoundSetting::IsOn(rt->prefs()) ? "on" : "off"));
  return std::nullopt;
}

// A lamp draws its light exactly while it is on, and a cupboard its closed look exactly while shut,
// however fast the taps came.
std::optional<InvariantBreak> InvariantChecker::State::propLooks() {
  for (eng::Node* n : nodes) {
    if (n->isDestroyed() || !n->activeInHierarchy()) continue;
    if (auto* lamp = n->getComponent<game::OpenLight>(); lamp && lamp->hasStarted())
      if (eng::Node* light = lamp->light_SR.live(); light && light->activeSelf() != lamp->IsOn())
        return broken("prop-look", n,
                      lamp->IsOn() ? "on, but its light is hidden" : "off, but its light shows");
    if (auto* cupboard = n->getComponent<game::OpenCloseShelf_Coll>(); cupboard && cupboard->hasStarted())
      if (eng::Node* closed = cupboard->closed_Obj.live();
          closed && closed->activeSelf() == cupboard->isOpened)
        return broken(
            "prop-look", n,
            cupboard->isOpened ? "open, but its closed look shows" : "shut, but its closed look is hidden");
    if (auto* screen = n->getComponent<game::SwitchScreen>(); screen && screen->hasStarted())
      if (eng::Node* eyes = screen->eye_Obj.live(); eyes && !screen->screenSprs.empty()) {
        size_t at = size_t(std::clamp(screen->nowIndex, 0, int(screen->screenSprs.size()) - 1));
        if (eyes->activeSelf() != screen->screenSprs[at].empty())
          return broken("prop-look", n,
                        eyes->activeSelf() ? "showing a programme with its eyes shown"
                                           : "switched off without its eyes");
      }
    if (auto* roll = n->getComponent<game::ToiletPaper>(); roll && roll->hasStarted()) {
      int hanging = 0;
      for (auto& child : n->children())
        if (auto* sheet = child->getComponent<game::ToiletPaperItem>();
            sheet && child->activeSelf() && sheet->canCreatePaper)
          ++hanging;
      if (roll->createdCount < 0 || roll->createdCount > roll->maxCount || hanging > 1)
        return broken("prop-look", n,
                      std::to_string(roll->createdCount) + " sheets out of " +
                          std::to_string(roll->maxCount) + ", " + std::to_string(hanging) + " hanging");
    }
  }
  return std::nullopt;
}

// A cup is empty and shows no drink, or full and shows exactly one.
std::optional<InvariantBreak> InvariantChecker::State::cupDrinks() {
  for (game::Goods* g : goods) {
    auto* cup = dynamic_cast<game::Cup*>(g);
    if (!cup || cup->isDestroyed()) continue;
    const int shown = cup->ShownDrinks();
    if (cup->isEmpty && shown != 0)
      return broken("cup-drink", &cup->node(), "empty, but shows " + std::to_string(shown) + " drinks");
    if (!cup->isEmpty && shown != 1)
      return broken("cup-drink", &cup->node(), "full, but shows " + std::to_string(shown) + " drinks");
  }
  return std::nullopt;
}

// The night shade is a real opacity, and a scene with no change running shows the game's one day or
// night: its night pictures fully in or out, its day-only and night-only things shown or hidden.
std::optional<InvariantBreak> InvariantChecker::State::dayNight() {
  if (game::MyGlobalLight* light = game::MyGlobalLight::Existing(*rt); light && !light->isDestroyed()) {
    float a = light->Opacity();
    if (!(a >= 0 && a <= 1)) return broken("shade-opacity", &light->node(), "opacity " + text(a));
  }
  game::DontDestory* keeper = game::DontDestory::Existing(*rt);
  if (!keeper) return std::nullopt;
  const bool isDay = keeper->isDay;
  const std::string state = isDay ? "by day" : "by night";
  for (game::ChangeWeather* w : weathers) {
    if (!w->isFinished) continue;
    for (const auto& ref : w->night)
      if (eng::SpriteRenderer* sr = ref.get(); sr && sr->color.w != (isDay ? 0.0f : 1.0f))
        return broken("day-night-in-step", &sr->node(),
                      "night picture at opacity " + text(sr->color.w) + " " + state);
    for (const auto& ref : w->day_Objs)
      if (eng::Node* n = ref.get(); n && n->activeSelf() != isDay)
        return broken("day-night-in-step", n, std::string(isDay ? "hidden" : "shown") + " " + state);
    for (const auto& ref : w->night_Objs)
      if (eng::Node* n = ref.get(); n && n->activeSelf() == isDay)
        return broken("day-night-in-step", n, std::string(isDay ? "shown" : "hidden") + " " + state);
  }
  return std::nullopt;
}

// A character sent through a door is marked only while its switch is on screen: the arrival clears the
// mark, and a mark left over would move the character at some later switch.
std::optional<InvariantBreak> InvariantChecker::State::doorMarks() {
  game::DontDestory* keeper = game::DontDestory::Existing(*rt);
  if (!keeper || keeper->IsSwitching()) return std::nullopt;
  for (game::Character* c : characters)
    if (c->isThroughDoor)
      return broken("door-mark-after-switch", &c->node(),
                    "still marked as going through a door with no switch on screen");
  return std::nullopt;
}

// Once the saved state says the first-run guide is over, its hand is never seen again.
std::optional<InvariantBreak> InvariantChecker::State::guideOver() {
  game::SaveReadInfo* save = game::SaveReadInfo::Existing(*rt);
  if (!save || save->DataInfo().beginnerLead) return std::nullopt;
  game::HintHand* hand = rt->findObjectOfType<game::HintHand>();
  if (hand && hand->node().activeInHierarchy())
    return broken("guide-hand-after-the-end", &hand->node(),
                  "shown though the saved state says the guide is over");
  return std::nullopt;
}

// A piece a catalog entry pulls out is carried by the entry's finger alone: a floor finger that also held
// it would put it down a second time somewhere else.
std::optional<InvariantBreak> InvariantChecker::State::catalogCarriesAlone() {
  for (const eng::Node* out : catalogCarried)
    for (const game::TouchItem* item : out->getComponents<game::TouchItem>())
      if (item->FingerID >= 0)
        return broken(
            "catalog-piece-one-carrier", out,
            "carried out of the catalog's list and also held by finger " + std::to_string(item->FingerID));
  return std::nullopt;
}

// A painting keeps its picture's size however long it is played with, paints only with fingers that are
// down, and rubs (the eraser's sound) only while one paints; the photos lying about stay within the
// camera's cap, but for those a finger holds.
std::optional<InvariantBreak> InvariantChecker::State::paintAndPhotos() {
  const int touches = int(rt->input().touches().size());
  for (eng::Node* n : nodes) {
    if (n->isDestroyed()) continue;
    if (auto* paint = n->getComponent<game::Paint>(); paint && paint->hasStarted() && paint->MyTex()) {
      const glm::ivec2 size = paint->MyTex()->size();
      if (size != glm::ivec2(paint->mWidth, paint->mHeight))
        return broken("painting-bounded", n,
                      "the picture is " + std::to_string(size.x) + "x" + std::to_string(size.y) + ", not " +
                          std::to_string(paint->mWidth) + "x" + std::to_string(paint->mHeight));
      if (paint->FingerCount() > touches)
        return broken("painting-bounded", n,
                      std::to_string(paint->FingerCount()) + " fingers paint, " + std::to_string(touches) +
                          " are down");
      if (paint->startDraw != (paint->FingerCount() > 0))
        return broken("painting-bounded", n,
                      "startDraw is " + std::string(paint->startDraw ? "true" : "false") + " with " +
                          std::to_string(paint->FingerCount()) + " fingers");
      if (paint->sourceItem.live() && paint->FingerCount() == 0)
        return broken("painting-bounded", n, "the eraser rubs with no finger painting");
    }
    if (auto* camera = n->getComponent<game::TakePicture>(); camera && camera->hasStarted()) {
      int lying = 0, held = 0;
      for (const auto& ref : camera->photos)
        if (eng::Node* photo = ref.live(); photo && photo->activeSelf()) {
          ++lying;
          if (auto* item = photo->getComponent<game::Goods>(); item && item->IsHeld()) ++held;
        }
      if (lying > std::max(1, camera->maxPhotos) + held)
        return broken("photos-capped", n,
                      std::to_string(lying) + " photos lie about (" + std::to_string(held) +
                          " held), the cap is " + std::to_string(camera->maxPhotos));
    }
  }
  return std::nullopt;
}

std::optional<InvariantBreak> InvariantChecker::State::run(eng::Runtime& runtime) {
  rt = &runtime;
  ++checks;
  gather();
  std::optional<InvariantBreak> found = treeAndTransforms();
  if (!found) found = fingerCount();
  if (!found) found = shownSceneWhole();
  std::optional<InvariantBreak> floorBreak;
  std::optional<InvariantBreak> itemBreak = itemPlaces(floorBreak);  // always run: it keeps the items' timers
  if (!found) found = std::move(itemBreak);
  std::optional<InvariantBreak> countBreak = vesselCounts();  // always run: it keeps the lag counts
  if (!found) found = std::move(countBreak);
  std::optional<InvariantBreak> charaBreak = characterPlaces();  // always run: it keeps the timers
  if (!found) found = std::move(charaBreak);
  if (!found) found = std::move(floorBreak);
  if (!found) found = savedRecord();
  std::optional<InvariantBreak> effectBreak = effectsEnd();  // always run: it keeps the effects' timers
  if (!found) found = std::move(effectBreak);
  if (!found) found = startButton();
  std::optional<InvariantBreak> clockBreak = clocksQuiet();  // always run: it keeps the clocks' timers
  if (!found) found = std::move(clockBreak);
  if (!found) found = buildingScroll();
  if (!found) found = soundSwitch();
  if (!found) found = cupDrinks();
  if (!found) found = propLooks();
  if (!found) found = dayNight();
  if (!found) found = doorMarks();
  if (!found) found = guideOver();
  if (!found) found = catalogCarriesAlone();

  if (!found) found = FurniturePlaces(runtime);
  if (!found) found = HungOutfitsKept(runtime);
  if (!found) found = FishInWater(runtime);
  if (!found) found = PropStates(runtime);
  if (!found) found = FishSwimOn(runtime);
  if (!found) found = LayersFollowCamera(runtime);

  std::optional<InvariantBreak> outfitBreak = outfits.check(runtime);  // always run: it keeps the counts
  if (!found) found = std::move(outfitBreak);

  if (!found) found = WearableLooks(goods);

  std::optional<InvariantBreak> foodBreak =
      foodWatch.check(runtime, foods);  // always run: it keeps what it saw
  if (!found) found = std::move(foodBreak);
  if (!found) found = paintAndPhotos();

  if (!found) found = OutlineLooks(runtime);
  if (!found) found = FurnishingOnAFloor(runtime);
  std::erase_if(items, [&](const auto& entry) { return entry.second.seenAt != checks; });
  nodes.clear();
  goods.clear();
  vessels.clear();
  shownEffects.clear();
  characters.clear();
  talkingClocks.clear();
  weathers.clear();
  return found;
}

InvariantChecker::InvariantChecker() : state_(std::make_unique<State>()) {}
InvariantChecker::~InvariantChecker() = default;

std::optional<InvariantBreak> InvariantChecker::check(eng::Runtime& rt) { return state_->run(rt); }

}  // namespace app
