/*
 * Lets a character wear one pair of wings. InWing puts the new pair in, throws the pair it pushes
 * out towards the middle, then parents, sorts and slides the new one onto the back. Wings already
 * placed in the scene are adopted at the end of the first frame.
 */
#include "characters/CharaWingVessel.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "vessels/Goods.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(CharaWingVessel)

namespace {

constexpr float kWingsThrowAside = 0.5f;

}  // namespace

CharaWingVessel::CharaWingVessel() {
  Mytitle = _MyTitleEnum::characters_Wing;
  howDoWenSetFull = SetFull::useGroundLine;
  onlyInclude = true;
  maxCount = 1;
}

bool CharaWingVessel::CanInVessel(Goods& goods) { return SharedCanIn(goods); }

void CharaWingVessel::InWing(Goods& goods) {
  eng::Runtime& rt = runtime();
  eng::Ref<Goods> wings(goods);
  // With room for one pair, the pair worn so far is pushed out (and already back in the floor's tree).
  if (eng::Node* pushed = Vessel::PutInSth(goods); pushed && pushed != &goods.node()) {
    // A pair at x = 2 lands at 1.5 and one at -2 at -1.5, slightly above the height of the slot's
    // parent.
    const float x = pushed->position().x + (pushed->position().x > 0 ? -kWingsThrowAside : kWingsThrowAside);
    const float y = (node().parent() ? node().parent()->position().y : node().position().y) + 0.1f;
    HitSth::Instance(rt).LastTfReInVessel(*pushed, {x, y});
  }
  // The new pair may have been destroyed or may not have ended up in this slot, and then it must
  // not be moved here.
  if (!wings.live() || goods.parentVessel.get() != this) return;
  goods.node().setParent(&node(), true);
  goods.SetThisSortingOrder(kWingSorting);
  MoveToBack(goods);
}

void CharaWingVessel::HowDoInVessel(Goods& goods, glm::vec3) { MoveToBack(goods); }

void CharaWingVessel::MoveToBack(Goods& goods) {
  eng::Node& n = goods.node();
  const eng::Node* point = n.find("Point");
  // Taking off the "Point" offset brings that point, not the wings' own origin, onto the slot's
  // origin.
  const glm::vec3 to = point ? -point->localPosition() : glm::vec3(0);
  goods.move_Tween.kill();
  goods.move_Tween = runtime().tweens().localMoveTo(n, to, 0.2f);
}

void CharaWingVessel::onStart() {
  Vessel::onStart();
  startRoutine(AdoptPlacedWings());
}

eng::Routine CharaWingVessel::AdoptPlacedWings() {
  co_await eng::WaitEndOfFrame{};
  for (Goods* g : node().getComponentsInChildren<Goods>()) PutInVessel(*g);
}

}  // namespace game
