/*
 * Leads a new player from the building to a floor and through its furniture catalog, using a
 * pointing hand and masks. Hub events drive the first half: loading the building starts the scroll
 * to the first window, and arriving on the floor points at the catalog button. The catalog steps
 * then follow as CatalogOpened, ShowEntryDrag, BedDraggedOut and CatalogClosed. DoneLead saves
 * that the guide is over and calls TakeAway, which unlocks the controls and destroys the guide;
 * TakeAway alone leaves the save untouched.
 */
#include "guide/BeginnerLead.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routine/RoutineHandleCodec.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/MyEvent.h"
#include "guide/GuideMask.h"
#include "guide/HintHand.h"
#include "input/MoveCam.h"
#include "scenes/BuildingScroll.h"
#include "scenes/DontDestory.h"
#include "scenes/FloorButton.h"
#include "scenes/MyGlobal.h"
#include "scenes/MyUI.h"
#include "scenes/SR_FloorItem.h"
#include "scenes/SaveReadInfo.h"

namespace game {

ENG_REGISTER_COMPONENT(BeginnerLead)

void BeginnerLead::describe(eng::FieldTable<BeginnerLead>& t) {
  t.field("floorItems", &BeginnerLead::floorItems)
      .field("scrollRect", &BeginnerLead::scrollRect)
      .field("content", &BeginnerLead::content)
      .field("hintHand", &BeginnerLead::hintHand)
      .field("backBtn", &BeginnerLead::backBtn)
      .field("furnitureLeadMask", &BeginnerLead::furnitureLeadMask)
      .field("furnitureLeadMask2", &BeginnerLead::furnitureLeadMask2)
      .field("furnitureLeadMaskColl", &BeginnerLead::furnitureLeadMaskColl)
      .field("buildingMask", &BeginnerLead::buildingMask)
      .field("furniture_Btn", &BeginnerLead::furniture_Btn)
      .field("furnitureHintBtn", &BeginnerLead::furnitureHintBtn)
      .field("hintHandMoveTween", &BeginnerLead::hintHandMoveTween)
      .field("dragHintCoro", &BeginnerLead::dragHintCoro)
      .method("CatalogOpened", &BeginnerLead::CatalogOpened)
      .method("BedDraggedOut", &BeginnerLead::BedDraggedOut)
      .method("CatalogClosed", &BeginnerLead::CatalogClosed)
      .method("DoneLead", &BeginnerLead::DoneLead);
}

void BeginnerLead::onStart() {
  eng::Runtime& rt = runtime();
  // The flag is true while the guide is still to be done; DoneLead sets it to false.
  if (!SaveReadInfo::Instance(rt).DataInfo().beginnerLead) {
    // Done on an earlier run: nothing of the guide stays.
    if (HintHand* hand = hintHand.live()) rt.destroy(hand->node());
    if (GuideMask* mask = buildingMask.live()) rt.destroy(mask->node());
    rt.destroy(node());
    return;
  }
  Instance(rt);  // registered, so that Leading finds it
  HideHand();
  MyEvent& hub = MyEvent::Instance(rt);
  // The returned handles are kept so that TakeAway can remove these listeners itself.
  getMyData_ = hub.GetMyData.add(*this, [this] { OnGetMyData(); });
  loadSceneDone_ = hub.LoadSceneDone.add(*this, [this](SceneNameType scene) { OnLoadSceneDone(scene); });
  closeLoading_ = hub.CloseLoading.add(*this, [this](SceneNameType scene) { OnCloseLoading(scene); });
}

// Gives null when there is no guide or it is already destroyed, so a caller can use the result as
// a test for whether the guide is running.
BeginnerLead* BeginnerLead::Leading(eng::Runtime& rt) {
  BeginnerLead* lead = Existing(rt);
  return lead && !lead->isDestroyed() ? lead : nullptr;
}

void BeginnerLead::OnLoadSceneDone(SceneNameType scene) {
  if (scene != SceneNameType::SelectRoom) {
    // Stopped on leaving the building; a ScrollThenPoint still waiting would otherwise go on to
    // place the hand in the next scene.
    if (buildingCoro_) stopRoutine(buildingCoro_);
    buildingCoro_ = {};
    scrollTween_.kill();
    return;
  }
  startRoutine(DelayToInvoke::DelayToInvokeFrame([this] { LeadInBuilding(); }, 1));
}

void BeginnerLead::LeadInBuilding() {
  if (!MyGlobal::Instance(runtime()).CanEnter(kLeadFloor)) {
    // The floor it leads to was left out (its file is damaged): the building plays without the guide,
    // which waits for a run that can lead there.
    runtime().log().debug("BeginnerLead: the floor to lead to cannot be entered, no guide this time");
    // Not DoneLead, which would save the guide as done.
    TakeAway();
    return;
  }
  BuildingScroll* scroll = scrollRect.live();
  eng::Node* moved = content.live();
  // The building starts at the roof, held still, with every floor locked and dimmed.
  if (scroll) scroll->setEnabled(false);
  if (moved && scroll) {
    // minY is the roof end of the travel; ScrollThenPoint later moves the content to maxY, the
    // first floor's end.
    glm::vec3 p = moved->localPosition();
    moved->setLocalPosition({p.x, scroll->minY, p.z});
  }
  SetFloorsClickable(false);
  // The mask gets its hole only when the hand points at the window, after the scroll.
  if (GuideMask* mask = buildingMask.live()) {
    mask->node().setActive(true);
    mask->SetHole(nullptr);
  }
  HideHand();
  // If the building is loaded again, the old routine must not scroll and point alongside the new
  // one.
  if (buildingCoro_) stopRoutine(buildingCoro_);
  buildingCoro_ = startRoutine(ScrollThenPoint());
}

eng::Routine BeginnerLead::ScrollThenPoint() {
  co_await eng::WaitRealSeconds{kScrollDelaySeconds};
  // Looked up after the wait, since the nodes may have gone in the meantime.
  BuildingScroll* scroll = scrollRect.live();
  eng::Node* moved = content.live();
  // Down to the first floor by itself, so that the child sees the whole building once.
  if (scroll && moved)
    scrollTween_ =
        runtime().tweens().localMoveYTo(*moved, scroll->maxY, kScrollSeconds).setEase(eng::Ease::Linear);
  // The wait is timed rather than tied to the tween's completion, so both must use kScrollSeconds
  // for the hand to appear after the building has stopped moving.
  co_await eng::WaitSeconds{kScrollSeconds + kHandAfterScrollSeconds};
  SR_FloorItem* first = floorItems.empty() ? nullptr : floorItems.front().live();
  if (!first) co_return;
  eng::Node& window = first->node();
  glm::vec3 target = window.position();
  // The collider's centre is preferred because the node's own position need not be the middle of
  // the window.
  if (auto* box = window.getComponent<eng::BoxCollider>()) target = box->worldBounds().center;
  PointAt(target, false);
  if (HintHand* hand = hintHand.live()) hand->ClickHint();
  // Lifts the lock from SetFloorsClickable(false) for this window alone; the other floors wait for
  // TakeAway.
  if (auto* button = window.getComponent<FloorButton>()) button->canClick = true;
  if (GuideMask* mask = buildingMask.live()) mask->SetHole(&window);
}

void BeginnerLead::OnGetMyData() {
  // Only the move to the floor being led to puts the hand away.
  if (DontDestory::Instance(runtime()).nextSceneName != kLeadFloor) return;
  if (HintHand* hand = hintHand.live()) hand->StopClickHint();
  HideHand();
}

void BeginnerLead::OnCloseLoading(SceneNameType scene) {
  eng::Runtime& rt = runtime();
  // Arriving on the floor from anywhere but the building does not start this step.
  if (scene != kLeadFloor || DontDestory::Instance(rt).lastSceneName != SceneNameType::SelectRoom) return;
  eng::Node* catalogButton = furniture_Btn.live();
  if (!catalogButton) {
    rt.log().debug("BeginnerLead: no furniture catalog on the floor, the guide ends on arrival");
    // With no catalog there is nothing further to show, so the guide is saved as done rather than
    // repeated on the next run.
    DoneLead();
    return;
  }
  // Switched off through the reference when it is live, otherwise through MyUI; TakeAway makes the
  // same choice when it restores the button.
  if (eng::Node* back = backBtn.live())
    back->setActive(false);
  else
    MyUI::Instance(rt).ShowHideBackBtn(false);
  MoveCam::Instance(rt).SetCanUse(false);
  PointAt(catalogButton->position(), true);
  if (HintHand* hand = hintHand.live()) hand->ClickHint();
  if (eng::Node* blocker = furnitureLeadMaskColl.live()) blocker->setActive(true);
  if (eng::Button* help = furnitureHintBtn.live()) help->interactable = false;
}

void BeginnerLead::CatalogOpened() {
  if (HintHand* hand = hintHand.live()) {
    // Undoes the mirroring set by PointAt, because the drag hint that follows does not set the
    // hand's scale itself.
    hand->node().setLocalScale({1, 1, 1});
    hand->StopClickHint();
  }
  HideHand();
  // Nothing of the catalog answers while its list slides in.
  ShowCatalogMask(furnitureLeadMask2, furnitureLeadMask, nullptr);
}

// Takes world positions, which DragHint passes to the hand with its own z kept. The mask opens
// around the entry before the hand starts to show the gesture.
void BeginnerLead::ShowEntryDrag(eng::Node& entry, glm::vec3 startPos, glm::vec3 endPos) {
  ShowCatalogMask(furnitureLeadMask, furnitureLeadMask2, &entry);
  StartDragHint(startPos, endPos);
}

void BeginnerLead::BedDraggedOut() {
  eng::Node* catalogButton = furniture_Btn.live();
  if (catalogButton) PointAt(catalogButton->position(), true);
  if (HintHand* hand = hintHand.live()) hand->ClickHint();
  // Only the button that closes the catalog answers now.
  ShowCatalogMask(furnitureLeadMask2, furnitureLeadMask, catalogButton);
}

void BeginnerLead::CatalogClosed() {
  if (HintHand* hand = hintHand.live()) {
    hand->node().setLocalScale({1, 1, 1});
    hand->StopClickHint();
  }
  HideHand();
  DoneLead();
}

// The callers swap the two masks between shown and hidden, so that one replaces the other. The
// hidden one goes off even if the one to show no longer exists. A null control leaves nothing of
// the catalog open.
void BeginnerLead::ShowCatalogMask(eng::Ref<eng::Node>& shown, eng::Ref<eng::Node>& hidden,
                                   eng::Node* control) {
  if (eng::Node* other = hidden.live()) other->setActive(false);
  eng::Node* mask = shown.live();
  if (!mask) return;
  mask->setActive(true);
  if (auto* cover = mask->getComponent<GuideMask>()) cover->SetHole(control);
}

void BeginnerLead::StartDragHint(glm::vec3 startPos, glm::vec3 endPos) {
  // Two of these endless routines would pull the same hand back and forth, so the earlier one is
  // stopped first.
  if (dragHintCoro) stopRoutine(dragHintCoro);
  dragHintCoro = startRoutine(DragHint(startPos, endPos));
}

// Repeats the gesture until the routine is stopped or the hand is gone: jump to the start, press,
// glide to the end, release, hide.
eng::Routine BeginnerLead::DragHint(glm::vec3 startPos, glm::vec3 endPos) {
  for (;;) {
    HintHand* hand = hintHand.live();
    if (!hand) co_return;
    eng::Node& handNode = hand->node();
    handNode.setActive(true);
    // Must precede the jump to the start, or a glide still running would move the hand away again.
    hintHandMoveTween.kill();
    handNode.setPosition({startPos.x, startPos.y, handNode.position().z});
    hand->HandsDown(0.2f, false);
    // The time grows with the distance, so the hand keeps the same average speed. Over 4 units the
    // glide takes 0.25 * 4 = 1 second and the round 1 + 2 = 3, which covers the 0.5 second delay
    // and leaves time for the release.
    const float d = 0.25f * glm::distance(glm::vec2(startPos), glm::vec2(endPos));
    eng::Ref<HintHand> ref(hand);
    hintHandMoveTween = runtime()
                            .tweens()
                            .moveTo(handNode, {endPos.x, endPos.y, handNode.position().z}, d)
                            .setDelay(0.5f)
                            .setEase(eng::Ease::InOutSine)
                            .onComplete([ref] {
                              // The hand is checked again at each stage, as it can be destroyed
                              // during the glide or the release.
                              if (HintHand* h = ref.live())
                                h->HandsUp(0.3f, [ref] {
                                  if (HintHand* hh = ref.live()) hh->node().setActive(false);
                                });
                            });
    co_await eng::WaitSeconds{d + 2};
  }
}

void BeginnerLead::EndDragHint() {
  // The routine is stopped before the hand is hidden, because its next round would switch the hand
  // on again. Clearing the handle keeps a later call from stopping the same routine twice.
  if (dragHintCoro) stopRoutine(dragHintCoro);
  dragHintCoro = {};
  hintHandMoveTween.kill();
  HideHand();
}

void BeginnerLead::DoneLead() {
  eng::Runtime& rt = runtime();
  // A repeated call after the guide has been destroyed must not write the save again.
  if (isDestroyed()) return;
  // A reference into the save data, so both flags have to be set before CreateJson is called.
  MyDataInfo& info = SaveReadInfo::Instance(rt).DataInfo();
  info.firstInGame = false;
  info.beginnerLead = false;
  SaveReadInfo::Instance(rt).CreateJson();
  TakeAway();
}

void BeginnerLead::TakeAway() {
  eng::Runtime& rt = runtime();
  if (isDestroyed()) return;
  if (BuildingScroll* scroll = scrollRect.live()) scroll->setEnabled(true);
  MyEvent& hub = MyEvent::Instance(rt);
  // The listeners go before the rest is taken apart, so that no scene event can start another
  // step.
  hub.GetMyData.remove(getMyData_);
  hub.LoadSceneDone.remove(loadSceneDone_);
  hub.CloseLoading.remove(closeLoading_);

  if (eng::Button* help = furnitureHintBtn.live()) help->interactable = true;
  for (eng::Ref<eng::Node>* mask : {&furnitureLeadMask, &furnitureLeadMask2, &furnitureLeadMaskColl})
    if (eng::Node* n = mask->live()) n->setActive(false);
  // The back button comes back where there is a way back.
  const std::vector<SceneNameType>& noBack = MyGlobal::Instance(rt).hideBackBtnScenes;
  const SceneNameType shown = MyGlobal::Instance(rt).ActiveScene_Enum;
  // Visible unless the active scene is listed in hideBackBtnScenes.
  const bool showBack = std::find(noBack.begin(), noBack.end(), shown) == noBack.end();
  if (eng::Node* back = backBtn.live())
    back->setActive(showBack);
  else
    MyUI::Instance(rt).ShowHideBackBtn(showBack);
  SetFloorsClickable(true);

  // The routines and tweens move the hand and the building, so they are stopped before the hand
  // and the mask are destroyed.
  if (buildingCoro_) stopRoutine(buildingCoro_);
  scrollTween_.kill();
  EndDragHint();
  if (HintHand* hand = hintHand.live()) rt.destroy(hand->node());
  if (GuideMask* mask = buildingMask.live()) rt.destroy(mask->node());
  rt.destroy(node());
}

void BeginnerLead::PointAt(glm::vec3 worldPos, bool mirrored) {
  HintHand* hand = hintHand.live();
  if (!hand) return;
  eng::Node& n = hand->node();
  // A drag glide still running would pull the hand off the control it is about to point at.
  hintHandMoveTween.kill();
  // The hand keeps its own z, so pointing at something does not change its depth.
  n.setPosition({worldPos.x, worldPos.y, n.position().z});
  // Mirrored, the hand reaches a control at the screen's edge from the other side.
  n.setLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
  n.setActive(true);
}

void BeginnerLead::HideHand() {
  if (HintHand* hand = hintHand.live()) hand->node().setActive(false);
}

void BeginnerLead::SetFloorsClickable(bool canClick) {
  // The building's floor buttons: the windows and the lift panel's.
  if (BuildingScroll* scroll = scrollRect.live())
    for (FloorButton* button : scroll->node().getComponentsInChildren<FloorButton>(true))
      button->canClick = canClick;
  // Also reaches floor items that are not under the scroll's node, or when the scroll is gone. A
  // button met in both passes just gets the same value twice.
  for (const eng::Ref<SR_FloorItem>& item : floorItems)
    if (SR_FloorItem* f = item.live())
      if (auto* button = f->node().getComponent<FloorButton>()) button->canClick = canClick;
}

}  // namespace game
