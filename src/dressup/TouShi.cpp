/*
 * Switches a piece of headwear between its loose and its worn state. EnableColl is the central
 * step: it swaps the two box colliders and then, through ChangeHatType, the two pictures. Creation
 * picks the state from the ancestors in the scene, while SetCanDrag picks it from the parent
 * vessel.
 */
#include "dressup/TouShi.h"

#include <algorithm>

#include "characters/CharaTouVessel.h"
#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "foundation/FindHelper.h"

namespace game {

ENG_REGISTER_COMPONENT(TouShi)

namespace {

constexpr int kTouShiWornSorting = 30;

}  // namespace

TouShi::TouShi() { TouShiDefaults(); }

void TouShi::describe(eng::FieldTable<TouShi>& t) {
  t.field("touShiTypes", &TouShi::touShiTypes)
      .field("tou_Coll", &TouShi::tou_Coll)
      .field("head_SR", &TouShi::head_SR)
      .field("hold_SR", &TouShi::hold_SR);
}

// Run by the constructor and again after Toys::Reset, so these values win over whatever the base
// sets.
void TouShi::TouShiDefaults() {
  canRebuild = false;
  canInTrash = false;
}

void TouShi::Reset() {
  Toys::Reset();
  TouShiDefaults();
  if (!node().getComponentInParent<Character>()) return;
  // Placed on a character in the scene: it sits on the head as worn.
  node().setLocalPosition({0, 0, -0.01f});
  // Only the place, sorting and pictures are set here; the colliders keep the state they had.
  SetThisSortingOrder(kTouShiWornSorting);
  offset = glm::vec3(0);
  FindPictures();
  if (head_SR.get()) ChangeHatType(HatTypeEnum::InTou);
}

void TouShi::FindPictures() {
  // A ref that is already bound is kept, so the repeated calls from onCreate, onStart and Reset
  // only fill in what is absent.
  if (!head_SR.get())
    if (eng::Node* head = FindHelper::FindChild(node(), "Head"))
      head_SR = head->getComponent<eng::SpriteRenderer>();
  if (!hold_SR.get()) hold_SR = node().getComponent<eng::SpriteRenderer>();
}

void TouShi::onCreate() {
  Toys::onCreate();
  std::vector<eng::BoxCollider*> boxes = node().getComponents<eng::BoxCollider>();
  // With a single box tou_Coll is not replaced here.
  if (boxes.size() > 1) tou_Coll = boxes[1];
  // The pictures are known from the start, so a loose piece never shows its worn picture for a frame.
  FindPictures();
  bool onHead = false;
  for (eng::Node* n = node().parent(); n && !onHead; n = n->parent())
    onHead = n->getComponent<CharaTouVessel>();
  EnableColl(onHead);
}

void TouShi::onStart() {
  Toys::onStart();
  FindPictures();
}

bool TouShi::Is(TouShiType kind) const {
  return std::find(touShiTypes.begin(), touShiTypes.end(), kind) != touShiTypes.end();
}

bool TouShi::IsWorn() const { return dynamic_cast<CharaTouVessel*>(parentVessel.get()) != nullptr; }

void TouShi::EnableColl(bool isInTou) {
  // A piece without a worn box keeps its loose collider as it is in both states, and only its
  // pictures change.
  if (eng::BoxCollider* worn = tou_Coll.get()) {
    if (eng::BoxCollider* loose = thisColl()) loose->setEnabled(!isInTou);
    worn->setEnabled(isInTou);
  }
  ChangeHatType(isInTou ? HatTypeEnum::InTou : HatTypeEnum::Hold);
}

void TouShi::ChangeHatType(HatTypeEnum hatType) {
  eng::SpriteRenderer* worn = head_SR.get();
  if (!worn || hatType == HatTypeEnum::Nothing) return;
  const bool inTou = hatType == HatTypeEnum::InTou;
  worn->setEnabled(inTou);
  // One renderer may serve as both pictures. Without the second test a worn piece would be
  // switched on by the line above and off again here.
  if (eng::SpriteRenderer* hold = hold_SR.get(); hold && hold != worn) hold->setEnabled(!inTou);
}

void TouShi::SetCanDrag(bool canDrag) {
  // The base goes first so that EnableColl has the last word on the colliders; without a worn box
  // the base's result stands.
  Toys::SetCanDrag(canDrag);
  eng::BoxCollider* worn = tou_Coll.get();
  if (!worn) return;
  if (!canDrag)
    worn->setEnabled(false);
  else
    EnableColl(IsWorn());  // the loose box alone would pick a worn piece by the wrong shape
}

}  // namespace game
