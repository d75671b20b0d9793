// The character's moves between the panel's row and the floors, and its floor-switch hooks.
#include <algorithm>

#include "characters/BanShi.h"
#include "characters/CharaVessel.h"
#include "characters/Character.h"
#include "characters/CharacterHand.h"
#include "characters/CharacterPoint.h"
#include "characters/FitScroll.h"
#include "characters/ICharaVessel_LoadScene.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/DragMoveCam.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"
#include "vessels/ActiveScene.h"
#include "vessels/Vessel.h"

namespace game {

namespace {

// Starts at the parent, so a holder on the node itself does not count. The nearest ancestor with
// such a component wins, components marked destroyed are passed over, and null means that no
// ancestor has one.
ICharaVessel_LoadScene* LoadSceneVesselAbove(eng::Node& node) {
  for (eng::Node* n = node.parent(); n; n = n->parent())
    for (const auto& c : n->components())
      if (auto* v = dynamic_cast<ICharaVessel_LoadScene*>(c.get()); v && !c->isDestroyed()) return v;
  return nullptr;
}

// A node without a RectTransform counts as having no width, so only the row's gap then keeps a
// neighbour off it.
float HalfWidthOf(eng::Node& n) {
  auto* rect = n.getComponent<eng::RectTransform>();
  return rect ? rect->size().x * 0.5f : 0;
}

// For goods this is the place a row move is heading for, which holds good while the tween is still
// on its way. Other nodes can only offer where they are now.
glm::vec2 EndPosOf(eng::Node& n) {
  if (auto* g = n.getComponent<Goods>()) return g->endPos;
  return glm::vec2(n.localPosition());
}

}  // namespace

// Picks a slot from the world x the character has on entry, works out endPos from one neighbour,
// and leaves it to the row to push the others apart. Without a row it returns before any state has
// changed.
void Character::PutInBanShi() {
  FitScroll* list = ListContent();
  if (!list) {
    runtime().log().error("Character " + node().name() + ": no panel row \"ScrollRange\" to sit in");
    return;
  }
  BanShi* panel = BanShi::Find(runtime());
  eng::Node& c = list->node();
  ignoreUI = true;
  canMove = false;
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = false;
  if (eng::Node* chair = banshiChair.get()) chair->setActive(true);

  node().setLocalRotation(glm::quat(1, 0, 0, 0));
  // The world place has to survive the change of parent, because the slot below is chosen by
  // comparing world x.
  node().setParent(&c, true);
  glm::vec3 local = node().localPosition();
  node().setLocalPosition({local.x, local.y, 0});
  auto* rect = node().getComponent<eng::RectTransform>();

  // The character is already a child here, so a count of 1 means it is alone and takes the middle
  // of the row.
  if (c.childCount() < 2) {
    node().setLocalPosition({0, 0, 0});
    endPos = rect ? rect->anchoredPosition : glm::vec2(0);
  } else {
    const float s = panel ? panel->characterSpacingInBanshi : 0.1f;
    const bool sized = panel ? panel->isSizeDeltaDis : true;
    const float x = node().position().x;
    // The newcomer is the last child, so the one before it is the right end of the existing row.
    eng::Node* before = c.child(c.childCount() - 2);
    eng::Node* n = nullptr;
    // Beyond the right end: with the neighbour's endPos.x at 2, its width 1 and s 0.1, the place
    // is 2 + 0.5 + 0.1 = 2.6. The newcomer's own half width is not in this sum; FitScroll::Spread
    // makes room for it by moving the others.
    if (x > before->position().x) {
      n = before;
      endPos.x = EndPosOf(*n).x + (sized ? HalfWidthOf(*n) : 0) + s;
    } else {
      // The bound leaves out the last child, which is the character itself. Taking the index of
      // the first sibling at or right of x keeps sibling order the same as the order from left to
      // right.
      for (size_t i = 0; i + 1 < c.childCount(); ++i)
        if (c.child(i)->position().x >= x) {
          n = c.child(i);
          node().setSiblingIndex(int(i));
          break;
        }
      if (!n) n = before;
      // Mirror of the case above: a neighbour at 2 with width 1 and s 0.1 gives 2 - 0.5 - 0.1 =
      // 1.4.
      endPos.x = EndPosOf(*n).x - (sized ? HalfWidthOf(*n) : 0) - s;
    }
    endPos.y = EndPosOf(*n).y;
    if (rect) rect->setAnchoredPosition(endPos);
  }
  SetUiImage(true);
  // Has to follow the setting of endPos, since the row compares its other members with that value
  // to decide which way each one moves.
  list->AddCharacter(node());
}

// Records the character's state in a new CharacterPoint on the floor, then sits it in the panel
// row. Each value is read before the step that resets it, and PutInBanShi comes last because it
// changes the parent and the rotation. PutBackScene reads the record back.
void Character::PutBackBan() {
  eng::Runtime& rt = runtime();
  // The holder is found through the parent chain, so it has to be told before the character moves
  // to the row.
  if (ICharaVessel_LoadScene* holder = LoadSceneVesselAbove(node())) holder->BackBan(*this);
  SetCanDrag(true);
  KillTweens();
  // The pose is taken before the limbs' reset below has moved them.
  const glm::vec3 lArm = lArm_Hand.get() ? lArm_Hand->node().localEuler() : glm::vec3(0);
  const glm::vec3 rArm = rArm_Hand.get() ? rArm_Hand->node().localEuler() : glm::vec3(0);
  const glm::vec3 lLeg = LLeg_Tf.get() ? LLeg_Tf->localEuler() : glm::vec3(0);
  const glm::vec3 rLeg = RLeg_Tf.get() ? RLeg_Tf->localEuler() : glm::vec3(0);
  ResetLimbsRotate();

  MyGlobal& global = MyGlobal::Instance(rt);
  eng::Node* parent = node().parent();
  // The point becomes a sibling of the character, so the local rotation and scale copied below
  // mean the same for both. Without a template a bare node does, at the root if the character has
  // no parent.
  eng::Node* pointNode = nullptr;
  if (characterPoint) {
    pointNode =
        &rt.resources().instantiate(*characterPoint, parent, node().position(), glm::quat(1, 0, 0, 0));
  } else {
    pointNode = parent ? &parent->addChild("CharacterPoint") : &rt.createNode("CharacterPoint");
    pointNode->setPosition(node().position());
  }
  CharacterPoint* p = pointNode->getComponent<CharacterPoint>();
  if (!p) p = &pointNode->addComponent<CharacterPoint>();
  // Filed under the active floor, the key OnLoadSceneDone looks under when that floor is loaded
  // again.
  global.characterPoints[global.ActiveScene_Enum].emplace_back(p);

  p->characterName = node().name();
  p->sortingOrder = ThisSortingOrder();
  SetThisSortingOrder(0);
  p->parentVessel = parentVessel;
  parentVessel.reset();
  wasInVessels.clear();
  pointNode->setLocalRotation(node().localRotation());
  pointNode->setLocalScale(node().localScale());
  // Read before ChangeFace below replaces it with moren.
  p->face = GetNowFace();
  canChangeFace = true;  // a made-up face holds off other faces only while the character is out
  ChangeFace(CharacterFace::moren);
  SetChildCanDrag(false);
  // The hit flags are saved here because SetBodyVesselCanUse(true) then overwrites them. Slots
  // that no longer resolve are left out.
  p->charaVesselCanUse.clear();
  for (const eng::Ref<CharaVessel>& ref : charaVessels)
    if (CharaVessel* v = ref.get()) p->charaVesselCanUse.emplace_back(ref, v->canHitVessel);
  SetBodyVesselCanUse(true);
  p->body_Rotate = node().localEuler();
  p->LArm_Rotate = lArm;
  p->RArm_Rotate = rArm;
  p->LLeg_Rotate = lLeg;
  p->RLeg_Rotate = rLeg;
  PutInBanShi();
}

// Undoes PutBackBan: leaves the row, takes the point's place in the floor, restores what was
// recorded and destroys the point. `p` must not be used after the call.
void Character::PutBackScene(CharacterPoint& p) {
  eng::Runtime& rt = runtime();
  MyGlobal& global = MyGlobal::Instance(rt);
  p.characterName.clear();
  // Also sweeps out entries whose point no longer exists.
  std::erase_if(global.characterPoints[global.ActiveScene_Enum],
                [&](const eng::Ref<CharacterPoint>& r) { return r.get() == &p || !r.get(); });

  if (eng::Node* chair = banshiChair.get()) chair->setActive(false);
  canMove = true;
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = true;
  KillTweens();
  // Done while the character is still the row's child; the row then takes its width off by itself.
  if (InBanShi())
    if (FitScroll* list = ListContent()) list->RemoveCharacter(node());

  eng::Node& pointNode = p.node();
  // The parent comes first, because the local scale and rotation below were recorded under it.
  node().setParent(pointNode.parent(), true);
  node().setPosition(pointNode.position());
  node().setLocalScale(pointNode.localScale());
  node().setLocalRotation(pointNode.localRotation());

  parentVessel = p.parentVessel;
  // Rebuilt from the container's own colliders, so the list matches the restored parentVessel.
  wasInVessels.clear();
  if (Vessel* v = parentVessel.get())
    for (eng::Collider2D* coll : v->node().getComponents<eng::Collider2D>()) wasInVessels.emplace_back(coll);
  SetThisSortingOrder(p.sortingOrder);
  // A recorded huazhuang face is not brought back; the character returns with moren instead. Other
  // faces return as they were.
  ChangeFace(p.face == CharacterFace::huazhuang ? CharacterFace::moren : p.face);
  SetChildCanDrag(true);
  ignoreUI = false;
  for (auto& [ref, canUse] : p.charaVesselCanUse)
    if (CharaVessel* v = ref.get()) v->canHitVessel = canUse;
  p.charaVesselCanUse.clear();

  node().setLocalEuler(p.body_Rotate);
  if (CharacterHand* l = lArm_Hand.get()) l->node().setLocalEuler(p.LArm_Rotate);
  if (CharacterHand* r = rArm_Hand.get()) r->node().setLocalEuler(p.RArm_Rotate);
  if (eng::Node* l = LLeg_Tf.get()) l->setLocalEuler(p.LLeg_Rotate);
  if (eng::Node* r = RLeg_Tf.get()) r->setLocalEuler(p.RLeg_Rotate);
  // The search starts at the point, which shares the character's parent, and so has to come before
  // the point is destroyed.
  if (ICharaVessel_LoadScene* holder = LoadSceneVesselAbove(pointNode)) holder->BackScene(*this);
  SetUiImage(false);
  rt.destroy(pointNode);
}

// Places the character at a given spot without a CharacterPoint. With no container given, or one
// that is no longer live, HitVessel looks for one at the target position.
void Character::PutInScene(glm::vec3 targetPosW, Vessel* vessel) {
  // Held as a Ref so that the check after the moves below notices a container that has gone
  // meanwhile.
  eng::Ref<Vessel> target(vessel);
  if (eng::Node* chair = banshiChair.get()) chair->setActive(false);
  canMove = true;
  if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = true;
  KillTweens();
  if (InBanShi())
    if (FitScroll* list = ListContent()) list->RemoveCharacter(node());
  SetChildCanDrag(true);
  ignoreUI = false;
  SetUiImage(false);
  // Out of the row first, so that a drop that finds no container leaves it in the floor.
  MoveToActiveScene(node());
  node().setLocalRotation(glm::quat(1, 0, 0, 0));
  node().setPosition(targetPosW);
  SetThisSortingOrder(0);
  if (Vessel* v = target.live())
    v->InVessel(*this);
  else
    HitVessel(glm::vec2(targetPosW));
}

// An arrival through a door takes precedence over a recorded place. Otherwise the character looks
// for a point bearing its own name, and with none it stays where it is.
void Character::OnLoadSceneDone(SceneNameType scene) {
  if (isThroughDoor) {
    ArriveThroughDoor(scene);
    return;
  }
  MyGlobal& global = MyGlobal::Instance(runtime());
  auto it = global.characterPoints.find(scene);
  if (it == global.characterPoints.end()) return;
  for (const eng::Ref<CharacterPoint>& ref : it->second)
    if (CharacterPoint* p = ref.live(); p && p->characterName == node().name()) {
      // PutBackScene erases from the active floor's list, which may be the one this loop runs
      // over, so the return must follow at once.
      PutBackScene(*p);
      return;
    }
}

// Clears the door flag first, so the next floor load is handled normally whatever happens here.
// With no active door point in the floor it returns before touching the recorded points.
void Character::ArriveThroughDoor(SceneNameType scene) {
  eng::Runtime& rt = runtime();
  isThroughDoor = false;
  std::vector<CharacterThroughDoorPoint*> doors;
  rt.forEachNode([&](eng::Node& n) {
    if (!n.activeInHierarchy() || n.isDestroyed()) return;
    if (auto* d = n.getComponent<CharacterThroughDoorPoint>(); d && d->isActiveAndEnabled())
      doors.push_back(d);
  });
  if (doors.empty()) return;
  MyGlobal& global = MyGlobal::Instance(rt);
  // Retires the places this character left here earlier, or a later load could put it back at one
  // of them. An emptied name no longer matches in OnLoadSceneDone.
  for (const eng::Ref<CharacterPoint>& ref : global.characterPoints[scene]) {
    CharacterPoint* p = ref.live();
    if (!p || p->characterName != node().name()) continue;
    p->characterName.clear();
    p->node().setActive(false);
    if (eng::Node* holder = p->node().parent())
      if (auto* title = holder->getComponent<MyTitle>()) title->itemCount = std::max(0, title->itemCount - 1);
  }
  const SceneNameType from = DontDestory::Instance(rt).lastSceneName;
  // The first point that lists the floor the character came from is used; the rest are ignored.
  for (CharacterThroughDoorPoint* d : doors) {
    if (std::find(d->lastSceneName.begin(), d->lastSceneName.end(), from) == d->lastSceneName.end()) continue;
    // Arrives out in the floor like any placed character: it can be picked and sits in no seat.
    if (eng::Node* chair = banshiChair.get()) chair->setActive(false);
    canMove = true;
    if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = true;
    SetChildCanDrag(true);
    if (InBanShi())
      if (FitScroll* list = ListContent()) list->RemoveCharacter(node());
    KillTweens();
    ignoreUI = false;
    SetUiImage(false);
    // Setting the parent first lets the world position and the local scale of 1 apply under the
    // new parent.
    node().setParent(d->node().parent(), true);
    node().setPosition(d->node().position());
    node().setLocalScale({1, 1, 1});
    SetThisSortingOrder(d->sortingOrder);
    // It stands in the container at its arrival place (or finds the one below it), so that it is in
    // exactly one place and that container counts it.
    node().setLocalRotation(glm::quat(1, 0, 0, 0));
    parentVessel.reset();
    wasInVessels.clear();
    if (Vessel* v = d->node().parent() ? d->node().parent()->getComponent<Vessel>() : nullptr)
      v->InVessel(*this);
    else
      HitVessel(glm::vec2(d->node().position()));
    return;
  }
}

}  // namespace game
