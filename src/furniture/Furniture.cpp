/*
 * Runs a furniture piece through editing, carrying, placing, deleting and saving. onCreate finds
 * its parts, and onStart subscribes it to the touch, catalog and scene events that drive most of
 * the rest. A press frees the piece from the tray and its site, dragging either follows the touch
 * or pulls it onto the delete tool, and release deletes it or hands it to FurnitureHitSth to be
 * placed. The slide, the pull and the shrink share move_Tween, so each kills what ran before.
 * Restoring a saved piece puts off its last step until onStart has run.
 */
#include "furniture/Furniture.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "characters/BanShi.h"
#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/EventCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "foundation/FindHelper.h"
#include "foundation/MyEvent.h"
#include "foundation/MyUtil.h"
#include "furniture/BoundsCodec.h"
#include "furniture/FloatFurniture.h"
#include "furniture/FurnitureDel.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureHitSth.h"
#include "furniture/FurniturePieceParts.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "input/DragMoveCam.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(Furniture)

void Furniture::describe(eng::FieldTable<Furniture>& t) {
  t.field("furnitureType", &Furniture::furnitureType)
      .field("siteType", &Furniture::siteType)
      .field("border", &Furniture::border)
      .field("groundSpace_Coll2D", &Furniture::groundSpace_Coll2D)
      .field("endBounds", &Furniture::endBounds)
      .field("move_Tween", &Furniture::move_Tween)
      .field("this_SG", &Furniture::this_SG)
      .field("this_SR", &Furniture::this_SR)
      .field("isReadyDel", &Furniture::isReadyDel)
      .field("nowSceneType", &Furniture::nowSceneType)
      .field("onShowBorder", &Furniture::onShowBorder)
      .field("onHideBorder", &Furniture::onHideBorder)
      .field("onDelFurniture", &Furniture::onDelFurniture)
      .field("isDeleting", &Furniture::isDeleting)
      .field("startSortingOrder", &Furniture::startSortingOrder)
      .field("borderMat", &Furniture::borderMat);
}

int Furniture::ThisSortingOrder() const {
  // The sorting group decides when there is one, then the sprite; SetThisSortingOrder follows the
  // same order, so what is written is what is read back. With neither, the order is 0 and a write
  // does nothing.
  if (eng::SortingGroup* sg = this_SG.get()) return sg->sortingOrder;
  if (eng::SpriteRenderer* sr = this_SR.get()) return sr->sortingOrder;
  return 0;
}

void Furniture::SetThisSortingOrder(int order) {
  if (eng::SortingGroup* sg = this_SG.get())
    sg->sortingOrder = order;
  else if (eng::SpriteRenderer* sr = this_SR.get())
    sr->sortingOrder = order;
}

FurnitureSceneGlobal* Furniture::Registry() const {
  return FurnitureGlobal::Instance(runtime()).SceneGlobal();
}

void Furniture::onCreate() {
  TouchItem::onCreate();
  this_SG = node().getComponent<eng::SortingGroup>();
  this_SR = node().getComponent<eng::SpriteRenderer>();
  // Must follow the two lookups above, whose results ThisSortingOrder reads.
  startSortingOrder = ThisSortingOrder();
  if (!groundSpace_Coll2D.get())
    if (eng::Node* ground = FindHelper::FindChild(node(), "GroundColl"))
      groundSpace_Coll2D = ground->getComponent<eng::Collider2D>();
  if (!border.get())
    if (eng::Node* b = node().find("border")) border = b->getComponent<eng::SpriteRenderer>();
}

void Furniture::onStart() {
  TouchItem::onStart();
  eng::Runtime& rt = runtime();
  if (nowSceneType == SceneNameType::Nothing) nowSceneType = MyGlobal::Instance(rt).ActiveScene_Enum;
  FurnitureGlobal& global = FurnitureGlobal::Instance(rt);
  // A piece that starts while the catalog is already open has missed the opening event, so it
  // takes its state from the flag.
  SetBorderActive(global.isEditingFurniture);
  SetCanDrag(global.isEditingFurniture);
  MyOnTouchDown.add(*this, [this] { MouseDown(); });
  MyOnTouchUp.add(*this, [this] { MouseUp(); });
  global.onOpenCloseFurnitureBanshi.add(*this, [this](bool open) { OnOpenCloseFurnitureBanshi(open); });
  global.onCloseFurnitureBanshiClick.add(*this, [this] { OnCloseFurnitureBanshiClick(); });
  MyEvent& hub = MyEvent::Instance(rt);
  hub.GetMyData.add(*this, [this] { OnGetMyData(); });
  hub.LoadSceneDone.add(*this, [this](SceneNameType scene) { OnLoadSceneDone(scene); });
  // Runs inside DeleteNow, while the node still exists, so the characters leave before their seats
  // are destroyed.
  onDelFurniture.add(*this, [this] { ResetFurnitureChara(); });
  pieceparts::Bind(*this);
}

eng::Bounds Furniture::FootprintBounds() const {
  // Without a ground collider the footprint is an empty box at the node, so placing and sliding
  // still get a centre.
  if (eng::Collider2D* c = groundSpace_Coll2D.get()) return c->bounds();
  return {node().position(), glm::vec3(0)};
}

void Furniture::SetBorderActive(bool active) {
  if (eng::SpriteRenderer* b = border.get()) b->node().setActive(active);
}

void Furniture::SetBorderMat(OutLineMatType mat) {
  borderMat = mat;
  // Until shared outline materials exist the outline picture is tinted.
  if (eng::SpriteRenderer* b = border.get()) {
    switch (mat) {
      case OutLineMatType::white:
        b->color = {1, 1, 1, 1};
        break;
      case OutLineMatType::yellow:
        b->color = {1, 235 / 255.f, 4 / 255.f, 1};
        break;
      case OutLineMatType::red:
        b->color = {250 / 255.f, 86 / 255.f, 93 / 255.f, 1};
        break;
    }
  }
}

// ---- editing mode

void Furniture::OnOpenCloseFurnitureBanshi(bool isOpen) {
  if (isOpen && node().activeInHierarchy()) StartPutFurniture();
}

void Furniture::OnCloseFurnitureBanshiClick() {
  if (node().activeInHierarchy()) FinishedPutFurniture();
}

void Furniture::StartPutFurniture() {
  onShowBorder.invoke();
  SetBorderActive(true);
  SetCanDrag(true);
}

void Furniture::FinishedPutFurniture() {
  SetBorderActive(false);
  SetCanDrag(false);
  onHideBorder.invoke();
}

// ---- carrying

void Furniture::MouseDown() {
  eng::Runtime& rt = runtime();
  FurnitureSceneGlobal* registry = Registry();
  if (registry) registry->AddDraged(*this);
  if (FurnitureDel* del = FurnitureGlobal::Instance(rt).DelTool()) del->ShowDelTool(kDelToolMoveSeconds);
  // Kinds that keep their place on pick-up also keep their sorting order and, further down, their
  // parent.
  if (!KeepsPlaceOnPickUp()) SetThisSortingOrder(kDragSorting);
  SetBorderMat(OutLineMatType::yellow);
  FloatFurniture::Instance(rt).RemoveFloatFurniture(*this);
  if (registry) registry->RemoveFromSites(*this);
  // The slide is abandoned together with its flag, so RestingPosition reports where the piece is
  // and no longer where it was heading.
  move_Tween.kill();
  sliding_ = false;
  canMove = true;
  if (!KeepsPlaceOnPickUp())
    if (eng::Node* root = MyGlobal::Instance(rt).ActiveScene_Tf()) node().setParent(root, true);
  // Taken after the tween is stopped and the parent changed, so it is the gap between touch and
  // node as the drag begins.
  offset = node().position() - startTouchPos_W;
  if (DragMoveCam* pan = dragMoveCam.live()) pan->canMove = true;
}

bool Furniture::NearDelTool() {
  FurnitureDel* del = FurnitureGlobal::Instance(runtime()).DelTool();
  if (!del || !del->IsShown() || !del->node().activeInHierarchy()) return false;
  // Measured from the touch, because the node is itself pulled onto the tool and its distance
  // would not show the touch moving away.
  glm::vec2 d = glm::vec2(touchPos_W) - glm::vec2(del->node().position());
  return glm::dot(d, d) < kDelToolReach * kDelToolReach;
}

void Furniture::LeaveDelTool() {
  // DragMove calls this on each step away from the tool; without the test it would kill move_Tween
  // and switch panning on every time.
  if (!isReadyDel) return;
  if (DragMoveCam* pan = dragMoveCam.live()) pan->canMove = true;
  isReadyDel = false;
  move_Tween.kill();
}

void Furniture::DragMove() {
  if (NearDelTool()) {
    FurnitureDel* del = FurnitureGlobal::Instance(runtime()).DelTool();
    move_Tween.kill();
    glm::vec3 at = del->node().position();
    at.z = node().position().z;
    move_Tween = runtime().tweens().moveTo(node(), at, kDelToolMoveSeconds);
    if (DragMoveCam* pan = dragMoveCam.live()) pan->canMove = false;
    // Release now means deletion. Once the touch moves away, LeaveDelTool takes back this flag,
    // the pull and the panning lock.
    isReadyDel = true;
    return;
  }
  LeaveDelTool();
  TouchItem::DragMove();
}

void Furniture::MouseUp() {
  eng::Runtime& rt = runtime();
  if (FurnitureSceneGlobal* registry = Registry()) registry->RemoveDraged(*this);
  FurnitureDel* del = FurnitureGlobal::Instance(rt).DelTool();
  if (isReadyDel) {
    StartDelete();
    return;
  }
  if (del) del->HideDelTool(kDelToolMoveSeconds);
  HitVessel();
}

void Furniture::StartDelete() {
  SetCanDrag(false);
  isDeleting = true;
  move_Tween.kill();
  move_Tween = runtime().tweens().scaleTo(node(), glm::vec3(0), kDeleteShrinkSeconds).onComplete([this] {
    // Held in a local because DeleteNow destroys the node this component belongs to.
    eng::Runtime& rt = runtime();
    DeleteNow();
    if (FurnitureDel* del = FurnitureGlobal::Instance(rt).DelTool()) del->HideDelTool(kDelToolMoveSeconds);
  });
}

void Furniture::DeleteNow() {
  isDeleting = true;
  onDelFurniture.invoke();
  // Fetched before the node is destroyed, since it is needed once more afterwards to lower the
  // count. The tray also comes through here for a piece it pushes out, without the shrink.
  FurnitureSceneGlobal* registry = Registry();
  if (registry) {
    registry->RemoveFromSites(*this);
    registry->RemoveDraged(*this);
  }
  if (FloatFurniture* tray = FloatFurniture::Existing(runtime())) tray->RemoveFloatFurniture(*this);
  runtime().destroy(node());
  if (registry) registry->AddStuffCount(-1);
}

void Furniture::OnFurnitureOutBanshi() {
  if (eng::Node* root = MyGlobal::Instance(runtime()).ActiveScene_Tf()) node().setParent(root, true);
  SetThisSortingOrder(kDragSorting);
}

// ---- placing

void Furniture::HitVessel() {
  const eng::Bounds b = FootprintBounds();
  HitVessel(MyUtil::GetUpPoint(b));
}

void Furniture::HitVessel(glm::vec3 point) {
  FurnitureHitSth::Instance(runtime()).HitFloor(*this, point, /*inGround=*/false);
}

void Furniture::SlideTo(const eng::Bounds& from, const eng::Bounds& to) {
  move_Tween.kill();
  const glm::vec3 q = node().position();
  // The node moves by the difference between the two centres: at x 3, with centres at 2 and 6, it
  // ends at 7. Its z stays.
  slideEnd_ = {q.x - from.center.x + to.center.x, q.y - from.center.y + to.center.y, q.z};
  sliding_ = true;
  move_Tween = runtime().tweens().moveTo(node(), slideEnd_, kSlideSeconds).onComplete([this] {
    sliding_ = false;
    AudioManager::Instance(runtime()).PlaySound(SoundType::putFurniture);
  });
}

glm::vec3 Furniture::RestingPosition() const {
  // A layout saved in the middle of a slide gets the end point, not a spot on the way.
  return sliding_ && move_Tween.isActive() ? slideEnd_ : node().position();
}

// ---- characters

void Furniture::ResetFurnitureChara() {
  BanShi* panel = BanShi::Existing(runtime());
  if (!panel) return;
  const std::vector<eng::Ref<Character>> out = panel->outBanshiChara;  // putting back changes the list
  for (const eng::Ref<Character>& ref : out) {
    Character* chara = ref.live();
    if (!chara) continue;
    eng::Node* parent = chara->node().parent();
    // The panel's list isn't limited to this piece, so the furniture a character is on is found
    // through its parents; those on no furniture or on another one are left alone.
    Furniture* owner = parent ? parent->getComponentInParent<Furniture>() : nullptr;
    if (owner != this) continue;
    chara->node().setActive(true);
    // Leaving the seat or bed first keeps its count true.
    if (Vessel* seat = chara->parentVessel.live()) seat->GetOutVessel(*chara);
    chara->ResetLimbsRotate();
    chara->ChangeFace(CharacterFace::moren);
    chara->PutInBanShi();
  }
}

// ---- scene switches

void Furniture::OnGetMyData() {
  // Outlines are made again when the floor is shown; nothing to free here while they are shared
  // pictures of the template.
}

void Furniture::OnLoadSceneDone(SceneNameType scene) {
  if (scene == nowSceneType) SetBorderActive(false);
}

// ---- saved layout

std::string Furniture::GetParentPath() const {
  std::string path;
  const eng::Node* p = node().parent();
  // The topmost node is left out: under top, room and shelf the result is "room/shelf", and a
  // piece directly below the top gives an empty path, which SetFurnitureData reads as the floor
  // root.
  while (p && p->parent()) {
    path = path.empty() ? p->name() : p->name() + "/" + path;
    p = p->parent();
  }
  return path;
}

furnitureData Furniture::GetFurnitureData() {
  furnitureData d;
  d.furnitureType = furnitureType;
  d.siteType = siteType;
  d.parentPath = GetParentPath();
  d.pos_W = RestingPosition();
  d.SortingOrder = ThisSortingOrder();
  // The saved box holds the full size, so loading halves it: a saved width of 4 comes back as an
  // extent of 2.
  d.endBounds = {endBounds.center, endBounds.size()};
  d.clothes = pieceparts::HungOutfits(node());
  return d;
}

void Furniture::SetFurnitureData(const furnitureData& data) {
  furnitureType = data.furnitureType;
  siteType = data.siteType;
  // The floor is the node of the registry above the piece when there is one, otherwise the active
  // scene; a path that isn't found ends at the floor root.
  FurnitureSceneGlobal* registry = node().getComponentInParent<FurnitureSceneGlobal>();
  eng::Node* floorRoot = registry ? &registry->node() : MyGlobal::Instance(runtime()).ActiveScene_Tf();
  if (floorRoot) {
    eng::Node* parent =
        data.parentPath.empty() ? floorRoot : FindHelper::FindChild(*floorRoot, data.parentPath);
    node().setParent(parent ? parent : floorRoot, true);
  }
  // Set after the parent, so the saved world position holds under the new one.
  node().setPosition(data.pos_W);
  SetThisSortingOrder(data.SortingOrder);
  endBounds = {data.endBounds.center, data.endBounds.size * 0.5f};
  if (!data.clothes.empty()) pieceparts::HangOutfits(node(), data.clothes);
  // FinishedPutFurniture isn't called directly, because an onStart still to come would overwrite
  // its result from isEditingFurniture.
  startRoutine(FinishWhenStarted());
}

eng::Routine Furniture::FinishWhenStarted() {
  // After its start the furniture has its outline and its kind's editing hooks: hide them as a
  // furniture placed before the catalog closed.
  co_await eng::WaitUntil{[this] { return hasStarted(); }};
  FinishedPutFurniture();
}

}  // namespace game
