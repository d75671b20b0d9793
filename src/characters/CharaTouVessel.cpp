/*
 * Dresses a character's head and keeps the record of which kinds of headwear are worn. InVessel
 * leads the way: PutOnHead takes the item in and releases what it displaces, the displaced items
 * are thrown aside, and HowDoInVessel places the new one. The kinds worn are added to
 * wearTouShiType at that last step and taken out by PutSthOutHead when an item leaves. That order
 * matters, because PutOnHead reads the list to find older items and must not meet the new item's
 * own kinds there.
 */
#include "characters/CharaTouVessel.h"

#include <algorithm>

#include "characters/Character.h"
#include "dressup/TouShi.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "foundation/FindHelper.h"
#include "foundation/MyUtil.h"
#include "vessels/Goods.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(CharaTouVessel)

namespace {

constexpr int kHatSorting = 30;
constexpr float kThrowAside = 1.5f;

bool Has(const std::vector<TouShiType>& kinds, TouShiType kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Each kind of headwear has its sorting order and comes a little nearer the viewer than the kind below
// it: face mask, eye mask, hat, glasses.
constexpr int kFaceMaskSorting = 28, kEyeMaskSorting = 29, kGlassesSorting = 40;
constexpr float kFaceMaskForward = 0.01f, kEyeMaskForward = 0.02f, kHatForward = 0.03f,
                kGlassesForward = 0.04f;

}  // namespace

CharaTouVessel::CharaTouVessel() {
  Mytitle = _MyTitleEnum::characters_Tou;
  onlyInclude = true;
  maxCount = 1;
}

void CharaTouVessel::describe(eng::FieldTable<CharaTouVessel>& t) {
  t.field("wearTouShiType", &CharaTouVessel::wearTouShiType)
      .field("_hitHeadTf", &CharaTouVessel::_hitHeadTf)
      .field("hatGoodss", &CharaTouVessel::hatGoodss)
      .field("glassesPoint", &CharaTouVessel::glassesPoint);
}

eng::Node* CharaTouVessel::HitPointTf() {
  // The lookup is cached once it succeeds and repeated while it fails. The head's own node stands
  // in for a missing point, so callers get no null and compare with the node to tell the two cases
  // apart.
  if (!_hitHeadTf.get()) _hitHeadTf = FindHelper::FindChild(node(), "HitTouPoint");
  return _hitHeadTf.get() ? _hitHeadTf.get() : &node();
}

// One item of each kind of headwear; anything that is not headwear is worn as a hat.
bool CharaTouVessel::CanInVessel(Goods& goods) {
  eng::BoxCollider* box = goods.thisColl();
  if (!box) return false;
  const eng::Bounds b = box->worldBounds();
  bool spot = node().activeInHierarchy() && canHitVessel && MyUtil::Contains_IgnoreZ(b, node().position());
  if (!spot)
    if (eng::Node* glasses = glassesPoint.get()) spot = MyUtil::Contains_IgnoreZ(b, glasses->position());
  if (!spot) return false;
  // With canOverride set, a kind already worn is no obstacle, since PutOnHead will displace it.
  // Otherwise one clash is enough to refuse: a piece that is both hat and glasses is turned away
  // while just a hat is worn.
  if (canOverride) return true;
  if (TouShi* piece = goods.node().getComponent<TouShi>())
    return std::none_of(piece->touShiTypes.begin(), piece->touShiTypes.end(),
                        [&](TouShiType k) { return Has(wearTouShiType, k); });
  return !Has(wearTouShiType, TouShiType::hat);
}

void CharaTouVessel::PutInVessel(Goods& goods) { InVessel(goods, goods.node().position()); }

std::vector<eng::Node*> CharaTouVessel::PutOnHead(Goods& goods) {
  ++itemCount;
  hatGoodss.emplace_back(&goods);
  goods.node().setParent(&node(), true);
  // What the new item displaces: for each kind it is that is already worn, the oldest item of that kind
  // (a plain item counts as a hat).
  auto isKind = [](Goods* g, TouShiType k) {
    TouShi* piece = g->node().getComponent<TouShi>();
    return piece ? piece->Is(k) : k == TouShiType::hat;
  };
  std::vector<TouShiType> kinds{TouShiType::hat};
  if (TouShi* piece = goods.node().getComponent<TouShi>()) kinds = piece->touShiTypes;
  std::vector<Goods*> displaced;
  // Each kind displaces at most one item, the first match in the list, which is the oldest. With a
  // hat and separate glasses on, a piece of both kinds pushes out both. The new item is in the
  // list already and is skipped by address.
  for (TouShiType k : kinds) {
    if (!Has(wearTouShiType, k)) continue;
    for (auto it = hatGoodss.begin(); it != hatGoodss.end(); ++it)
      if (Goods* old = it->get(); old && old != &goods && isKind(old, k)) {
        if (std::find(displaced.begin(), displaced.end(), old) == displaced.end()) displaced.push_back(old);
        hatGoodss.erase(it);
        // The erase has invalidated the iterator, so the search has to stop here.
        break;
      }
  }
  std::vector<eng::Node*> nodes;
  for (Goods* old : displaced) {
    nodes.push_back(&old->node());
    GetOutVessel(*old);
  }
  goods.parentVessel = this;
  goods.onInVessel(this);
  onChildAdded(&goods);
  return nodes;
}

void CharaTouVessel::InVessel(Goods& goods, glm::vec3 dropPos) {
  eng::Runtime& rt = runtime();
  eng::Ref<Goods> item(goods);
  // Throwing one item can run code that destroys another, so the plain pointers are turned into
  // references that can be checked before use.
  std::vector<eng::Ref<eng::Node>> thrown;
  for (eng::Node* n : PutOnHead(goods)) thrown.emplace_back(n);
  const float y = node().parent() ? node().parent()->position().y : node().position().y;
  for (const eng::Ref<eng::Node>& ref : thrown)
    if (eng::Node* t = ref.live()) {
      // The throw goes towards x = 0 and may pass it: an item at 3 lands at 1.5, one at 1 lands at
      // -0.5, and one at exactly 0 goes to 1.5.
      const float x = t->position().x + (t->position().x > 0 ? -kThrowAside : kThrowAside);
      HitSth::Instance(rt).LastTfReInVessel(*t, {x, y});
      if (eng::Node* still = ref.live()) onVesselFull(still);
    }
  // The new item may itself have been destroyed during the throws, and the lines below use the
  // plain reference.
  if (!item.live()) return;
  HowDoInVessel(goods, dropPos);
  onChildAddedTween(&goods);
}

void CharaTouVessel::HowDoInVessel(Goods& goods, glm::vec3) {
  eng::TweenManager& tweens = runtime().tweens();
  // The head smiles for a second and then returns to the neutral face; a sleeping character keeps
  // its sleeping face.
  if (Character* chara = Chara(); chara && chara->GetNowFace() != CharacterFace::shuijiao) {
    eng::Ref<Character> who(chara);
    chara->ChangeFaceAMinites(CharacterFace::xiao, 1.f, [who] {
      if (Character* c = who.live()) c->ChangeFace(CharacterFace::moren);
    });
  }
  eng::Node& n = goods.node();
  n.setParent(&node(), true);
  // A move left over from earlier would pull the item away from its new place.
  goods.move_Tween.kill();
  goods.parentVessel = this;
  onChildAdded(&goods);
  eng::Node* point = HitPointTf();
  if (TouShi* piece = n.getComponent<TouShi>()) {
    PlaceHeadwear(*piece);
  } else {
    // A plain item sits on the top of the head as a hat.
    goods.SetThisSortingOrder(kHatSorting);
    if (point != &node()) n.setParent(point, true);
    const glm::vec3 below = point != &node() ? point->localPosition() : glm::vec3(0);
    // The item becomes a child of the hit point, so the point's own offset is taken off again.
    // With the point at (0, 1, 0) the target is (0, -1, -0.01), which brings the item's origin
    // back to the head's origin, slightly forward.
    goods.move_Tween = tweens.localMoveTo(n, -below + glm::vec3(0, 0, -0.01f), 0.2f);
    // Recording a plain item as a hat makes CanInVessel and PutOnHead treat the hat place as
    // taken.
    wearTouShiType.push_back(TouShiType::hat);
  }
  goods.rotateTween.kill();
  goods.rotateTween = tweens.localRotateTo(n, {0, 0, 0}, 0.2f);
}

void CharaTouVessel::PlaceHeadwear(TouShi& piece) {
  eng::TweenManager& tweens = runtime().tweens();
  eng::Node& n = piece.node();
  const eng::Node* anchor = n.find("Point");
  // A piece without a "Point" is placed by its own origin, and a head without "GlassesPos" uses
  // its own origin as the target.
  const glm::vec3 p = anchor ? anchor->localPosition() : glm::vec3(0);
  const glm::vec3 g = glassesPoint.get() ? glassesPoint.get()->localPosition() : glm::vec3(0);
  auto onHead = [&](int sorting, glm::vec3 to) {
    piece.SetThisSortingOrder(sorting);
    n.setParent(&node(), true);
    // Stopping the previous move is what lets a later kind win when one piece runs several rows.
    piece.move_Tween.kill();
    piece.move_Tween = tweens.localMoveTo(n, to, 0.2f);
  };
  // A piece of several kinds runs every row; the later rows win.
  for (TouShiType kind : piece.touShiTypes) {
    switch (kind) {
      case TouShiType::hat:
        // A hat whose hit titles include Glasses is worn over the eyes, so it takes the glasses
        // position and sorting order.
        if (std::find(piece.hitTitles.begin(), piece.hitTitles.end(), _MyTitleEnum::Glasses) !=
            piece.hitTitles.end()) {
          onHead(kGlassesSorting, g - p + glm::vec3(0, 0, -kGlassesForward));
        } else if (anchor) {
          // The hat's "Point" lands on the head's own origin.
          eng::Node* top = HitPointTf();
          piece.SetThisSortingOrder(kHatSorting);
          n.setParent(top, true);
          const glm::vec3 below = top != &node() ? top->localPosition() : glm::vec3(0);
          piece.move_Tween.kill();
          // The hat hangs below the hit point, so both offsets come off. With "Point" at (0, 0.2,
          // 0) and the hit point at (0, 1, 0), the target y is -1.2, and 1 - 1.2 + 0.2 = 0 on the
          // head, given no scaling.
          piece.move_Tween = tweens.localMoveTo(n, -p - below + glm::vec3(0, 0, -kHatForward), 0.2f);
        }
        break;
      case TouShiType::glasses:
        // For a piece that is also a hat, the hat row decides the place.
        if (!piece.Is(TouShiType::hat)) onHead(kGlassesSorting, g - p + glm::vec3(0, 0, -kGlassesForward));
        break;
      case TouShiType::eyeMask:
        onHead(kEyeMaskSorting, g - p + glm::vec3(0, 0, -kEyeMaskForward));
        break;
      case TouShiType::faceMask:
        // The target is the glasses position less the piece's "Point". With those at (0, 0.5, 0)
        // and (0.1, 0.2, 0), the piece goes to (-0.1, 0.3, -0.01).
        onHead(kFaceMaskSorting, g - p + glm::vec3(0, 0, -kFaceMaskForward));
        break;
    }
  }
  wearTouShiType.insert(wearTouShiType.end(), piece.touShiTypes.begin(), piece.touShiTypes.end());
}

void CharaTouVessel::PutSthInHead(Goods* goods) {
  if (!goods) return;
  if (TouShi* piece = goods->node().getComponent<TouShi>()) piece->EnableColl(true);
}

void CharaTouVessel::PutSthOutHead(Goods* goods) {
  if (!goods) return;
  std::erase_if(hatGoodss, [&](const eng::Ref<Goods>& g) { return g.get() == goods || !g.get(); });
  TouShi* piece = goods->node().getComponent<TouShi>();
  // A plain item must count as a hat here too; otherwise its entry would stay in wearTouShiType
  // and keep later hats off the head.
  const std::vector<TouShiType> kinds = piece ? piece->touShiTypes : std::vector<TouShiType>{TouShiType::hat};
  // One entry goes for each kind of the item, the counterpart of what was added when it was
  // placed.
  for (TouShiType k : kinds)
    if (auto it = std::find(wearTouShiType.begin(), wearTouShiType.end(), k); it != wearTouShiType.end())
      wearTouShiType.erase(it);
  // A hat taken off a seated character does not drop back into the occupied seat.
  for (eng::Node* n = node().parent(); n; n = n->parent())
    if (Vessel* seat = n->getComponent<Vessel>()) {
      // The nearest container above the head decides, and it counts as full only when it has a
      // limit: 1 of 1 qualifies, 2 of 3 or a limit of 0 does not.
      if (seat->maxCount > 0 && seat->itemCount >= seat->maxCount)
        for (eng::Collider2D* c : seat->node().getComponents<eng::Collider2D>())
          goods->wasInVessels.emplace_back(c);
      break;
    }
  if (piece) piece->EnableColl(false);
}

void CharaTouVessel::onStart() {
  Vessel::onStart();
  glassesPoint = node().find("GlassesPos");
  onChildAdded.add(*this, [this](Goods* g) { PutSthInHead(g); });
  onChildRemoved.add(*this, [this](Goods* g) { PutSthOutHead(g); });
  startRoutine(AdoptPlacedItems());
}

eng::Routine CharaTouVessel::AdoptPlacedItems() {
  // Items already below the head in the scene go through the normal path after the first frame, so
  // they are listed, placed and recorded like items put on later.
  co_await eng::WaitEndOfFrame{};
  for (Goods* g : node().getComponentsInChildren<Goods>()) PutInVessel(*g);
}

}  // namespace game
