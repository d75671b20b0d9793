/*
 * Turns a press on a catalog entry into a piece carried by that finger. The press takes an
 * inactive piece from the pool and stops the camera from moving; drags go on to the list until the
 * finger has moved far enough left, and then the piece is shown and receives its touch calls from
 * here. Letting go either hands the piece over to its own release or returns it to the pool.
 * finger_, forwarding_ and isDragOut carry this state, and the virtual ToyTC methods with
 * CreatedNode let a subclass carry another kind of piece.
 */
#include "furniture/catalog/BanshiItem_Furniture.h"

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resource/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/NodePool.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "furniture/catalog/Banshi_Furniture.h"
#include "input/MoveCam.h"
#include "input/SceneProperty.h"
#include "input/TouchItem.h"
#include "input/WorldPoint.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(BanshiItem_Furniture)

namespace {
// Where a piece waits, out of every camera's sight, until it is pulled out of the list.
constexpr glm::vec3 kWaitingPlace{-500, 0, 0};
}  // namespace

void BanshiItem_Furniture::describe(eng::FieldTable<BanshiItem_Furniture>& t) {
  t.field("furnitureType", &BanshiItem_Furniture::furnitureType)
      .field("siteType", &BanshiItem_Furniture::siteType)
      .field("toy_TC", &BanshiItem_Furniture::toy_TC)
      .field("canDrag", &BanshiItem_Furniture::canDrag)
      .field("startTouchPos", &BanshiItem_Furniture::startTouchPos)
      .field("touchPos", &BanshiItem_Furniture::touchPos)
      .field("isDragOut", &BanshiItem_Furniture::isDragOut)
      .method("Reset", &BanshiItem_Furniture::Reset);
}

std::string BanshiItem_Furniture::TemplatePath() const {
  // The group is the part before the first underscore: bedroom_tong_01 gives
  // bedroom/bedroom_tong_01. A name without an underscore serves whole as both parts.
  const std::string name(eng::enumName(furnitureType));
  return name.substr(0, name.find('_')) + "/" + name;
}

const std::shared_ptr<const eng::Template>& BanshiItem_Furniture::Furniture_Obj() {
  if (!loaded_) {
    // Marked before loading, so a template that cannot be read is not tried again on each press.
    // For the same reason furnitureType must be set before the first call: a later change alters
    // TemplatePath but not the template kept here.
    loaded_ = true;
    furniture_Obj_ = runtime().resources().loadTemplate(TemplatePath());
  }
  return furniture_Obj_;
}

void BanshiItem_Furniture::onStart() {
  if (siteType == FurnitureSiteType::none) runtime().log().error("放置位置没配置");
}

void BanshiItem_Furniture::onDisable() {
  // The list went away under the finger (the floor was left): the press ends here.
  if (finger_ < 0) return;
  // With the finger cleared, a late onPointerUp for it no longer matches and cannot release the
  // piece a second time.
  finger_ = -1;
  node().setLocalScale(glm::vec3(1));
  if (isDragOut) {
    isDragOut = false;
    SetScroll(true);
    ToyTCMouseUp();
  } else {
    ToyTCCollect();
  }
  if (MoveCam* cam = MoveCam::Existing(runtime())) cam->SetCanUse(true);
}

// The result lies at depth z; without a main camera it falls back to x and y of 0 at that depth.
glm::vec3 BanshiItem_Furniture::WorldPoint(glm::vec2 screen, float z) const {
  eng::Camera* cam = SceneProperty::Instance(const_cast<BanshiItem_Furniture*>(this)->runtime()).MainCam();
  return cam ? ScreenToWorldAtZ(*cam, screen, z) : glm::vec3(0, 0, z);
}

eng::Node* BanshiItem_Furniture::TakeFromPool() {
  const auto& tpl = Furniture_Obj();
  if (!tpl) return nullptr;
  eng::Runtime& rt = runtime();
  // The piece goes under the floor that is shown at the moment of the press.
  eng::Node* floor = MyGlobal::Instance(rt).ActiveScene_Tf();
  eng::Node& n =
      NodePool::Instance(rt).CreateObject(TemplatePath(), *tpl, kWaitingPlace, glm::quat(1, 0, 0, 0), floor);
  // Kept inactive until pulled out: nothing of it plays, is counted or is drawn meanwhile.
  n.setActive(false);
  // A reused node may still have the flag set from an earlier pull-out.
  if (auto* piece = n.getComponent<TouchItem>()) piece->carriedFromUI = false;
  return &n;
}

eng::Node* BanshiItem_Furniture::CreatedNode() const {
  Furniture* f = toy_TC.get();
  return f ? &f->node() : nullptr;
}

void BanshiItem_Furniture::CreateToyTCInstance() {
  eng::Node* n = TakeFromPool();
  Furniture* piece = n ? n->getComponent<Furniture>() : nullptr;
  // Assigned even when null, so no reference to an earlier piece remains.
  toy_TC = piece;
  if (!piece) return;
  // Filled in while the piece is still inactive, so both values are in place when ToyTCOutBanShi
  // activates it.
  piece->siteType = siteType;
  piece->furnitureType = furnitureType;
}

void BanshiItem_Furniture::SetScroll(bool on) {
  if (Banshi_Furniture* catalog = Banshi_Furniture::Find(runtime())) catalog->SetScrollCanUse(on);
}

void BanshiItem_Furniture::ToyTCOutBanShi(glm::vec3 point) {
  Furniture* piece = toy_TC.get();
  // Without a piece nothing happens, and the list keeps its scrolling.
  if (!piece) return;
  piece->node().setActive(true);
  piece->OnFurnitureOutBanshi();
  piece->onShowBorder.invoke();
  // The finger gives x and y only; the piece keeps its own z, here and in ToyTCDrag, so carrying
  // it does not change its depth.
  piece->startTouchPos_W = glm::vec3(point.x, point.y, piece->node().position().z);
  SetScroll(false);
  piece->MouseDown();
  // Cleared after MouseDown, so that no grip offset set there survives and the piece sits right at
  // the finger.
  piece->offset = glm::vec3(0);
}

void BanshiItem_Furniture::ToyTCDrag(glm::vec3 point) {
  Furniture* piece = toy_TC.get();
  if (!piece) return;
  piece->touchPos = touchPos;
  piece->touchPos_W = glm::vec3(point.x, point.y, piece->node().position().z);
  piece->DragMove();
  piece->OnTouchDrag();
}

namespace {
// Both parameters are taken by value because they must outlive the caller across the wait. If the
// piece dies first, the wait ends and the action is skipped.
eng::Routine afterStart(eng::Ref<TouchItem> piece, std::function<void()> action) {
  co_await eng::WaitUntil{[piece] {
    TouchItem* c = piece.live();
    return !c || c->hasStarted();
  }};
  if (TouchItem* c = piece.live()) {
    // Cleared before the action, so the release already runs on a piece that is no longer carried
    // from the list.
    c->carriedFromUI = false;
    action();
  }
}
}  // namespace

void BanshiItem_Furniture::HandOverWhenStarted(TouchItem& piece, std::function<void()> action) {
  if (piece.hasStarted()) {
    piece.carriedFromUI = false;
    action();
    return;
  }
  // The routine is started on the piece and not on the entry, since the release may come from
  // onDisable, when the entry itself is going away.
  piece.startRoutine(afterStart(eng::Ref<TouchItem>(&piece), std::move(action)));
}

void BanshiItem_Furniture::ToyTCMouseUp() {
  Furniture* piece = toy_TC.get();
  // The entry lets go of the piece at once, even if its release has to wait, so a new press can
  // make the next one without touching it.
  toy_TC = {};
  if (!piece) return;
  // The action may run frames later, so it holds a reference it can check instead of a raw pointer
  // or this entry.
  eng::Ref<Furniture> ref(piece);
  HandOverWhenStarted(*piece, [ref] {
    Furniture* f = ref.live();
    if (!f) return;
    f->MouseUp();
    // The piece is on the floor now (placed or on the tray): the floor counts it.
    if (FurnitureSceneGlobal* registry = f->Registry()) registry->AddStuffCount(1);
  });
}

void BanshiItem_Furniture::ToyTCCollect() {
  if (eng::Node* n = CreatedNode()) NodePool::Instance(runtime()).MyDestory(*n);
  toy_TC = {};
}

void BanshiItem_Furniture::Reset() {
  auto* box = getComponent<eng::BoxCollider2D>();
  if (!box) box = &node().addComponent<eng::BoxCollider2D>();
  // Without a rectangle the collider keeps the size it has.
  if (auto* rect = getComponent<eng::RectTransform>()) box->size = rect->size();
}

void BanshiItem_Furniture::onPointerDown(eng::PointerEventData& data) {
  if (finger_ >= 0) return;  // one finger at a time takes a piece from an entry
  finger_ = data.fingerId;
  eng::Runtime& rt = runtime();
  // The running tween is ended first, so that the press and release tweens never pull on the same
  // scale together.
  scaleTween_.kill();
  scaleTween_ = rt.tweens().scaleTo(node(), kPressedScale, 0.1f);
  startTouchPos = data.position;
  touchPos = data.position;
  isDragOut = false;
  MoveCam::Instance(rt).SetCanUse(false);
  // The piece is made at the press, before it is known whether the finger will pull it out; a mere
  // tap or a scroll gives it back in ToyTCCollect.
  if (canDrag) CreateToyTCInstance();
}

void BanshiItem_Furniture::onPointerUp(eng::PointerEventData& data) {
  if (data.fingerId != finger_) return;
  finger_ = -1;
  eng::Runtime& rt = runtime();
  scaleTween_.kill();
  scaleTween_ = rt.tweens().scaleTo(node(), 1.0f, 0.2f);
  MoveCam::Instance(rt).SetCanUse(true);
  if (isDragOut) {
    // Cleared before the handover, so CarriedOut no longer reports the piece once the finger is
    // off.
    isDragOut = false;
    SetScroll(true);
    ToyTCMouseUp();
  } else {
    ToyTCCollect();
  }
}

void BanshiItem_Furniture::onInitializePotentialDrag(eng::PointerEventData& data) {
  // Sending starts at the parent, so the event reaches a handler above instead of coming back to
  // this entry, itself a DragHandler.
  if (eng::Node* up = node().parent())
    eng::sendToAncestors<eng::DragHandler>(*up,
                                           [&](eng::DragHandler& h) { h.onInitializePotentialDrag(data); });
}

void BanshiItem_Furniture::onBeginDrag(eng::PointerEventData& data) {
  // From here the list follows the finger, until the drag ends or the piece is pulled out.
  forwarding_ = true;
  if (eng::Node* up = node().parent())
    eng::sendToAncestors<eng::DragHandler>(*up, [&](eng::DragHandler& h) { h.onBeginDrag(data); });
}

void BanshiItem_Furniture::onDrag(eng::PointerEventData& data) {
  if (data.fingerId != finger_) return;
  touchPos = data.position;
  // Only the way to the left counts: from a start at x 500, a finger at 400 has moved exactly 100
  // and still scrolls, at 399 it pulls the piece out. An entry without a piece goes on scrolling.
  if (canDrag && !isDragOut && startTouchPos.x - data.position.x > kDragOutPixels && CreatedNode()) {
    isDragOut = true;
    // The list stops following this finger: from here on it carries the piece.
    if (forwarding_) {
      // Cleared along with the end sent to the list, so onEndDrag does not send a second one when
      // the finger lifts.
      forwarding_ = false;
      if (eng::Node* up = node().parent())
        eng::sendToAncestors<eng::DragHandler>(*up, [&](eng::DragHandler& h) { h.onEndDrag(data); });
    }
    eng::Node* created = CreatedNode();
    // From here the piece is this finger's alone: a finger on the floor that touches it does not take it.
    if (auto* piece = created ? created->getComponent<TouchItem>() : nullptr) piece->carriedFromUI = true;
    ToyTCOutBanShi(WorldPoint(data.position, created ? created->position().z : 0));
  }
  // Not an else branch: the event that pulls the piece out also gives it its first drag step.
  if (isDragOut) {
    eng::Node* created = CreatedNode();
    ToyTCDrag(WorldPoint(data.position, created ? created->position().z : 0));
    return;
  }
  if (forwarding_)
    if (eng::Node* up = node().parent())
      eng::sendToAncestors<eng::DragHandler>(*up, [&](eng::DragHandler& h) { h.onDrag(data); });
}

void BanshiItem_Furniture::onEndDrag(eng::PointerEventData& data) {
  // After a pull-out the list has already had its end of drag.
  if (!forwarding_) return;
  forwarding_ = false;
  if (eng::Node* up = node().parent())
    eng::sendToAncestors<eng::DragHandler>(*up, [&](eng::DragHandler& h) { h.onEndDrag(data); });
}

}  // namespace game
