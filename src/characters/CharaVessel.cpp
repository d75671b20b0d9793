/*
 * Gives body slots their shared behaviour: finding the owning character, registering for drag-over
 * hits and testing an item's box against a body point. onCreate files the slot under its title,
 * and hits then go through SlotUsable and HitPoint, which asks the virtual HitPointTf where the
 * point is.
 */
#include "characters/CharaVessel.h"

#include <algorithm>

#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "foundation/FindHelper.h"
#include "foundation/MyUtil.h"
#include "scenes/DontDestory.h"
#include "vessels/Goods.h"

namespace game {

ENG_REGISTER_COMPONENT(CharaVessel)
ENG_REGISTER_COMPONENT(CharaBodyVessel)

void CharaVessel::describe(eng::FieldTable<CharaVessel>& t) {
  t.field("_chara", &CharaVessel::_chara).field("canHitVessel", &CharaVessel::canHitVessel);
}

Character* CharaVessel::Chara() {
  // Only a successful search is remembered, so a slot placed under a character later can still
  // find its owner.
  if (Character* c = _chara.get()) return c;
  for (eng::Node* n = node().parent(); n; n = n->parent())
    if (Character* c = n->getComponent<Character>()) {
      _chara = c;
      return c;
    }
  return nullptr;
}

void CharaVessel::onCreate() {
  Vessel::onCreate();
  Register();
}

void CharaVessel::Register() {
  // The list is chosen by Mytitle, so a slot kind must set its title in its constructor, before
  // onCreate runs. A slot already listed is not added again.
  auto& list = DontDestory::Instance(runtime()).AllCharaVesselDic[Mytitle];
  if (std::none_of(list.begin(), list.end(),
                   [&](const eng::Ref<eng::Component>& c) { return c.get() == this; }))
    list.emplace_back(this);
}

bool CharaVessel::SlotUsable() const { return node().activeInHierarchy() && enabled() && canHitVessel; }

glm::vec3 CharaVessel::HitPoint() const {
  // HitPointTf is not const because slot kinds may cache the point they find.
  eng::Node* point = const_cast<CharaVessel*>(this)->HitPointTf();
  return point ? point->position() : node().position();
}

bool CharaVessel::SharedCanIn(Goods& goods) {
  if (!node().activeInHierarchy() || !canHitVessel) return false;
  eng::BoxCollider* box = goods.thisColl();
  return box && MyUtil::Contains_IgnoreZ(box->worldBounds(), HitPoint());
}

CharaBodyVessel::CharaBodyVessel() {
  Mytitle = _MyTitleEnum::characters_body;
  howDoWenSetFull = SetFull::useGroundLine;
  onlyInclude = true;
  maxCount = 1;
}

void CharaBodyVessel::describe(eng::FieldTable<CharaBodyVessel>& t) {
  t.field("_hitBodyPoint", &CharaBodyVessel::_hitBodyPoint);
}

eng::Node* CharaBodyVessel::HitPointTf() {
  if (!_hitBodyPoint.get()) _hitBodyPoint = FindHelper::FindChild(node(), "HitBodyPoint");
  return _hitBodyPoint.get() ? _hitBodyPoint.get() : &node();
}

}  // namespace game
