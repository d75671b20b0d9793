#include "characters/CharaTouVessel.h"

#include <algorithm>

#include "characters/Character.h"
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
  if (!_hitHeadTf.get()) _hitHeadTf = FindHelper::FindChild(node(), "HitTouPoint");
  return _hitHeadTf.get() ? _hitHeadTf.get() : &node();
}

// Headwear comes with its own kinds later; until then every item on a head is worn as a hat.
bool CharaTouVessel::CanInVessel(Goods& goods) {
  eng::BoxCollider* box = goods.thisColl();
  if (!box) return false;
  const eng::Bounds b = box->worldBounds();
  bool spot = node().activeInHierarchy() && canHitVessel && MyUtil::Contains_IgnoreZ(b, node().position());
  if (!spot)
    if (eng::Node* glasses = glassesPoint.get()) spot = MyUtil::Contains_IgnoreZ(b, glasses->position());
  if (!spot) return false;
  if (canOverride) return true;
  return std::find(wearTouShiType.begin(), wearTouShiType.end(), TouShiType::hat) == wearTouShiType.end();
}

void CharaTouVessel::PutInVessel(Goods& goods) { InVessel(goods, goods.node().position()); }

std::vector<eng::Node*> CharaTouVessel::PutOnHead(Goods& goods) {
  ++itemCount;
  hatGoodss.emplace_back(&goods);
  goods.node().setParent(&node(), true);
  std::vector<Goods*> displaced;
  const bool hatWorn =
      std::find(wearTouShiType.begin(), wearTouShiType.end(), TouShiType::hat) != wearTouShiType.end();
  if (hatWorn)
    for (auto it = hatGoodss.begin(); it != hatGoodss.end(); ++it)
      if (Goods* old = it->get(); old && old != &goods) {
        displaced.push_back(old);
        hatGoodss.erase(it);
        break;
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
  std::vector<eng::Ref<eng::Node>> thrown;
  for (eng::Node* n : PutOnHead(goods)) thrown.emplace_back(n);
  const float y = node().parent() ? node().parent()->position().y : node().position().y;
  for (const eng::Ref<eng::Node>& ref : thrown)
    if (eng::Node* t = ref.live()) {
      const float x = t->position().x + (t->position().x > 0 ? -kThrowAside : kThrowAside);
      HitSth::Instance(rt).LastTfReInVessel(*t, {x, y});
      if (eng::Node* still = ref.live()) onVesselFull(still);
    }
  if (!item.live()) return;
  HowDoInVessel(goods, dropPos);
  onChildAddedTween(&goods);
}

void CharaTouVessel::HowDoInVessel(Goods& goods, glm::vec3) {
  eng::TweenManager& tweens = runtime().tweens();
  if (Character* chara = Chara(); chara && chara->GetNowFace() != CharacterFace::shuijiao) {
    eng::Ref<Character> who(chara);
    chara->ChangeFaceAMinites(CharacterFace::xiao, 1.f, [who] {
      if (Character* c = who.live()) c->ChangeFace(CharacterFace::moren);
    });
  }
  eng::Node& n = goods.node();
  n.setParent(&node(), true);
  goods.move_Tween.kill();
  goods.parentVessel = this;
  onChildAdded(&goods);
  // A plain item sits on the top of the head as a hat.
  goods.SetThisSortingOrder(kHatSorting);
  eng::Node* point = HitPointTf();
  if (point != &node()) n.setParent(point, true);
  const glm::vec3 below = point != &node() ? point->localPosition() : glm::vec3(0);
  goods.move_Tween = tweens.localMoveTo(n, -below + glm::vec3(0, 0, -0.01f), 0.2f);
  wearTouShiType.push_back(TouShiType::hat);
  goods.rotateTween.kill();
  goods.rotateTween = tweens.localRotateTo(n, {0, 0, 0}, 0.2f);
}

void CharaTouVessel::PutSthInHead(Goods*) {}

void CharaTouVessel::PutSthOutHead(Goods* goods) {
  if (!goods) return;
  std::erase_if(hatGoodss, [&](const eng::Ref<Goods>& g) { return g.get() == goods || !g.get(); });
  if (auto it = std::find(wearTouShiType.begin(), wearTouShiType.end(), TouShiType::hat);
      it != wearTouShiType.end())
    wearTouShiType.erase(it);
  // A hat taken off a seated character does not drop back into the occupied seat.
  for (eng::Node* n = node().parent(); n; n = n->parent())
    if (Vessel* seat = n->getComponent<Vessel>()) {
      if (seat->maxCount > 0 && seat->itemCount >= seat->maxCount)
        for (eng::Collider2D* c : seat->node().getComponents<eng::Collider2D>())
          goods->wasInVessels.emplace_back(c);
      break;
    }
}

void CharaTouVessel::onStart() {
  Vessel::onStart();
  glassesPoint = node().find("GlassesPos");
  onChildAdded.add(*this, [this](Goods* g) { PutSthInHead(g); });
  onChildRemoved.add(*this, [this](Goods* g) { PutSthOutHead(g); });
  startRoutine(AdoptPlacedItems());
}

eng::Routine CharaTouVessel::AdoptPlacedItems() {
  co_await eng::WaitEndOfFrame{};
  for (Goods* g : node().getComponentsInChildren<Goods>()) PutInVessel(*g);
}

}  // namespace game
