/*
 * Turns an arm into a container for one item. An offered item goes to the nearer arm, which lifts;
 * InVessel then lets PutInSth count it, hang it under a helper node and push out an older item,
 * and finally moves it into the grip. The helper node's scale mirrors items between left and
 * right, so it is set back to 1 whenever the hand changes its content. The added and removed
 * callbacks set in onStart keep isHold, which the doll's limb code reads to leave a holding arm
 * alone.
 */
#include "characters/CharacterHand.h"

#include <glm/gtx/norm.hpp>

#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "foundation/FindHelper.h"
#include "foundation/MyConst.h"
#include "scenes/MyGlobal.h"
#include "vessels/Goods.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterHand)

namespace {

constexpr int kHeldSorting = 50;
constexpr glm::vec3 kPlainHold{0, -0.34f, -0.01f};

}  // namespace

CharacterHand::CharacterHand() {
  Mytitle = _MyTitleEnum::characters_hand;
  onlyInclude = true;
  // With a limit of 1, PutInSth pushes out the older item when a second arrives.
  maxCount = 1;
}

void CharacterHand::describe(eng::FieldTable<CharacterHand>& t) {
  t.field("canHold", &CharacterHand::canHold)
      .field("isHold", &CharacterHand::isHold)
      .field("_handStuffParent", &CharacterHand::_handStuffParent)
      .field("_handName", &CharacterHand::_handName)
      .field("handStuffParent_ScaleTween", &CharacterHand::handStuffParent_ScaleTween)
      .field("_hitArmPoint", &CharacterHand::_hitArmPoint);
}

eng::Node* CharacterHand::HitPointTf() {
  // The fallback to the arm itself is not stored, so the point is looked for again at the next
  // call.
  if (!_hitArmPoint.get()) _hitArmPoint = FindHelper::FindChild(node(), "HitArmPoint");
  return _hitArmPoint.get() ? _hitArmPoint.get() : &node();
}

// Created on first need at the grip point, or at the arm's origin if there is none, and slightly
// shifted in z against the arm. Later calls return the same node.
eng::Node& CharacterHand::HandStuffParent() {
  if (eng::Node* n = _handStuffParent.get()) return *n;
  eng::Node& n = node().addChild("HandStuffParent");
  glm::vec3 at{0};
  if (eng::Node* grip = FindHelper::FindChild(node(), "HitArmPoint")) at = grip->localPosition();
  n.setLocalPosition(at + glm::vec3(0, 0, -0.01f));
  _handStuffParent = &n;
  return n;
}

const std::string& CharacterHand::HandName() {
  if (_handName.empty()) _handName = node().name();
  return _handName;
}

// Looks beside this arm under the same parent; null when there is no parent or no other hand.
CharacterHand* CharacterHand::Sibling() {
  eng::Node* parent = node().parent();
  if (!parent) return nullptr;
  eng::Node* other = parent->find(HandName() == "LArm" ? "RArm" : "LArm");
  return other ? other->getComponent<CharacterHand>() : nullptr;
}

bool CharacterHand::CanInVessel(Goods& goods) { return SharedCanIn(goods); }

void CharacterHand::PutInVessel(Goods& goods) {
  CharacterHand* chosen = this;
  // Squared distances are enough for a comparison. With arms at x -1 and 1 and an item at 0.8, the
  // left hand finds 3.24 against 0.04 and passes the item to the right. A tie goes to the other
  // hand.
  if (CharacterHand* other = Sibling()) {
    const glm::vec2 at(goods.node().position());
    const float mine = glm::distance2(glm::vec2(node().position()), at);
    const float theirs = glm::distance2(glm::vec2(other->node().position()), at);
    if (theirs <= mine) chosen = other;
  }
  const std::string& name = chosen->HandName();
  Character* chara = Chara();
  CharacterHand* ownHand = !chara           ? nullptr
                           : name == "LArm" ? chara->lArm_Hand.get()
                                            : chara->rArm_Hand.get();
  // The hand that takes the item turns inwards (the hand asked and the nearer one are the same but for
  // an item right between them).
  if ((name == "LArm" || name == "RArm") && ownHand && ownHand->canHold &&
      chosen->node().localEuler().z <= 0.01f) {
    // The two arms turn in opposite directions, so both lift the same way as seen from the body.
    const float angle = name == "LArm" ? -kLiftAngle : kLiftAngle;
    runtime().tweens().localRotateTo(chosen->node(), {0, 0, angle}, 0.2f);
  }
  chosen->InVessel(goods, 0.7f, false);
}

eng::Node* CharacterHand::PutInSth(Goods& goods) {
  ++itemCount;
  eng::Node& stuff = HandStuffParent();
  // Reset before the item is attached, so the mirrored scale left by the previous item does not
  // act on the new one.
  stuff.setLocalScale({1, 1, 1});
  goods.node().setParent(&stuff, true);
  eng::Node* displaced = nullptr;
  // A maxCount of -1 means no limit.
  if (maxCount != -1 && itemCount > maxCount) {
    // Finds the oldest counted item: with one held and one just added, 2 children minus a count of
    // 2 gives index 0. The range test covers a count that no longer matches the children.
    const int index = int(stuff.childCount()) - itemCount;
    eng::Node* oldest = index >= 0 && index < int(stuff.childCount()) ? stuff.child(size_t(index)) : nullptr;
    Goods* out = oldest && oldest != &goods.node() ? oldest->getComponent<Goods>() : nullptr;
    if (out) {
      displaced = oldest;
      GetOutVessel(*out);
    } else {
      itemCount = 0;  // items left without telling the hand: count again
      for (const auto& child : stuff.children())
        if (child->getComponent<Goods>()) ++itemCount;
    }
  }
  goods.onInVessel(this);
  goods.parentVessel = this;
  // Raised after the older item has gone, so isHold ends up true even if that removal has just set
  // it to false.
  onChildAdded(&goods);
  return displaced;
}

void CharacterHand::InVessel(Goods& goods, float inHandScale, bool isInit) {
  eng::Runtime& rt = runtime();
  eng::TweenManager& tweens = rt.tweens();
  Character* chara = Chara();
  // Items placed from the start bring no smile, and the faces shuijiao and huazhuang are not
  // interrupted.
  if (chara && !isInit) {
    const CharacterFace face = chara->GetNowFace();
    if (face != CharacterFace::shuijiao && face != CharacterFace::huazhuang) {
      // The callback comes a second later, when the doll may be gone, so it holds a reference and
      // checks it.
      eng::Ref<Character> who(chara);
      chara->ChangeFaceAMinites(CharacterFace::xiao, 1.f, [who] {
        if (Character* c = who.live()) c->ChangeFace(CharacterFace::moren);
      });
    }
  }
  eng::Ref<Goods> item(goods);
  if (eng::Node* displaced = PutInSth(goods)) {
    eng::Ref<eng::Node> out(displaced);
    tweens.scaleTo(*displaced, 1.f, 0.3f);
    // The displaced item is dropped again one unit outwards, to the left of a left arm and to the
    // right of a right one, at the height of the doll's own position.
    const float x = displaced->position().x + (HandName() == "LArm" ? -1.f : 1.f);
    const float y = chara ? chara->node().position().y : node().position().y;
    if (eng::Node* n = out.live()) HitSth::Instance(rt).LastTfReInVessel(*n, {x, y});
  }
  // Dropping the other item runs code outside this class, so the new one is checked before it is
  // touched again.
  if (!item.live()) return;

  // Movements left over from the drag would pull against the move into the hand.
  goods.rotateTween.kill();
  goods.move_Tween.kill();
  goods.moveX_Tween.kill();
  goods.moveY_Tween.kill();
  eng::Node& n = goods.node();
  eng::Node& stuff = HandStuffParent();
  if (eng::Node* grip = n.find("HandPoint")) {
    n.setLocalEuler(grip->localEuler());
    // The offset is measured in world units on an item enlarged for dragging; dividing by
    // dragScale brings it to normal size. Moving the item by its negative puts the HandPoint on
    // the helper node.
    const glm::vec3 offset = (grip->position() - n.position()) / MyConst::dragScale;
    goods.move_Tween = tweens.localMoveTo(n, -offset, 0.2f);
    const float sigma = grip->localScale().x < 0 ? -1.f : 1.f;
    const float m = HandName() == "LArm" ? 1.f : -1.f;
    // The sign is set at once and only the size is tweened, so the item never shrinks through zero
    // while flipping. A right arm and a grip scale of 0.8 start at -1 and end at -0.8.
    stuff.setLocalScale({sigma * m, 1, 1});
    handStuffParent_ScaleTween.kill();
    handStuffParent_ScaleTween =
        tweens.scaleTo(stuff, {grip->localScale().x * m, grip->localScale().y, 1}, 0.2f);
  } else {
    goods.move_Tween = tweens.localMoveTo(n, kPlainHold, 0.2f);
    eng::BoxCollider* box = goods.thisColl();
    if (box) {
      const glm::vec3 size = box->worldBounds().size();
      // Only items larger than one unit in both directions are shrunk; one of 1.5 by 0.8 keeps its
      // scale.
      if (size.x > 1 && size.y > 1) {
        goods.scaleTween.kill();
        goods.scaleTween = tweens.scaleTo(n, {inHandScale, inHandScale, 1}, 0.2f);
      }
    }
    goods.rotateTween = tweens.localRotateTo(n, {0, 0, 0}, 0.2f);
  }
  goods.SetThisSortingOrder(kHeldSorting);
}

void CharacterHand::onStart() {
  Vessel::onStart();
  onChildAdded.add(*this, [this](Goods*) { isHold = true; });
  onChildRemoved.add(*this, [this](Goods* goods) {
    handStuffParent_ScaleTween.kill();
    HandStuffParent().setLocalScale({1, 1, 1});
    // Runs only while the count is still at the limit. SetEmpty lowers the count beforehand, so
    // with a limit of 1 it adds nothing here.
    if (goods && maxCount > 0 && itemCount >= maxCount)
      for (eng::Collider2D* c : node().getComponents<eng::Collider2D>()) goods->wasInVessels.emplace_back(c);
    isHold = false;
  });
  // Comes after the callbacks are set, so an item already in the hand turns isHold on as well. The
  // arm is put straight into the lifted pose, without a tween, and the last item found is the one
  // taken in.
  std::vector<Goods*> placed = node().getComponentsInChildren<Goods>();
  if (!placed.empty()) {
    node().setLocalEuler({0, 0, HandName() == "LArm" ? -kLiftAngle : kLiftAngle});
    InVessel(*placed.back(), 0.8f, true);
  }
}

void CharacterHand::SetEmpty() {
  eng::Runtime& rt = runtime();
  eng::Node& stuff = HandStuffParent();
  stuff.setLocalScale({1, 1, 1});
  Goods* goods = stuff.getComponentInChildren<Goods>();
  if (!goods) return;
  eng::Node& n = goods->node();
  if (eng::Node* root = MyGlobal::Instance(rt).ActiveScene_Tf()) n.setParent(root, true);
  // The helper node may hold an item that was never counted, so the count stops at 0.
  itemCount = std::max(0, itemCount - 1);
  goods->SetThisSortingOrder(0);
  // Raised while parentVessel is still set, so listeners can see which container the item leaves.
  onChildRemoved(goods);
  goods->parentVessel.reset();
  rt.tweens().scaleTo(n, 1.f, 0.3f);
  Character* chara = Chara();
  // The item falls one unit outwards, just like one displaced by InVessel.
  const float x = n.position().x + (HandName() == "LArm" ? -1.f : 1.f);
  HitSth::Instance(rt).LastTfReInVessel(n, {x, chara ? chara->node().position().y : node().position().y});
}

}  // namespace game
