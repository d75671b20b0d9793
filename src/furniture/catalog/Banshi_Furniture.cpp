/*
 * Runs the catalog from tap to tap: it slides the tab row and side panel, swaps the button's
 * picture, sends the dolls away and brings them back, and switches furniture mode on and off. Both
 * tap handlers start slides that lock one flag each, and a tap counts only when both flags are
 * back. The panel's show type is the state the rest reads: anything but hide means open, so a
 * tucked panel is still an open catalog. Leaving a floor closes through the same path as the
 * button, but without asking the flags, so a close may start in the middle of a slide.
 */
#include "furniture/catalog/Banshi_Furniture.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "characters/BanShi.h"
#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/EventCodec.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/MyEvent.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "furniture/catalog/Banshi_Furniture_Content.h"
#include "furniture/catalog/FurnitureHintPanel.h"
#include "guide/BeginnerLead.h"
#include "guide/Lead_BanshiFurniture.h"
#include "input/TouchFrame.h"
#include "scenes/Back_Btn.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"
#include "scenes/MyUI.h"
#include "scenes/OutsideServices.h"

namespace game {

ENG_REGISTER_COMPONENT(Banshi_Furniture)

void Banshi_Furniture::describe(eng::FieldTable<Banshi_Furniture>& t) {
  // The strings are the names the members are registered under, so renaming a member in the class
  // does not rename it here. Values given to furniture_Img and confirmSpr are replaced in onStart
  // when the button and its image are there.
  t.field("furnitureSpr", &Banshi_Furniture::furnitureSpr)
      .field("furniture_Btn", &Banshi_Furniture::furniture_Btn)
      .field("banOpenClose_Btn", &Banshi_Furniture::banOpenClose_Btn)
      .field("furnitureTitlePanel_RectTf", &Banshi_Furniture::furnitureTitlePanel_RectTf)
      .field("furnitureBanshiPanel_RectTf", &Banshi_Furniture::furnitureBanshiPanel_RectTf)
      .field("banScrollRect", &Banshi_Furniture::banScrollRect)
      .field("confirmSpr", &Banshi_Furniture::confirmSpr)
      .field("furniture_Img", &Banshi_Furniture::furniture_Img)
      .field("titlePanel_isShow", &Banshi_Furniture::titlePanel_isShow)
      .field("banshiPanel_showType", &Banshi_Furniture::banshiPanel_showType)
      .field("furniture_Btn_CanClick", &Banshi_Furniture::furniture_Btn_CanClick)
      .field("banOpenClose_Btn_CanClick", &Banshi_Furniture::banOpenClose_Btn_CanClick)
      .field("banshiScrollRect", &Banshi_Furniture::banshiScrollRect)
      .field("furnitureContent", &Banshi_Furniture::furnitureContent)
      .field("arrowTf", &Banshi_Furniture::arrowTf)
      .field("roomFullPanel", &Banshi_Furniture::roomFullPanel)
      .field("closedFurnitureBanshiCount", &Banshi_Furniture::closedFurnitureBanshiCount)
      .method("SetScrollCanUse", &Banshi_Furniture::SetScrollCanUse);
}

// An instance already known answers first, and one being destroyed counts as none. Otherwise the
// scene is searched before Instance is called, so that asking for the catalog where there is none
// gives null.
Banshi_Furniture* Banshi_Furniture::Find(eng::Runtime& rt) {
  if (Banshi_Furniture* b = Existing(rt)) return b->isDestroyed() ? nullptr : b;
  if (!rt.findObjectOfType<Banshi_Furniture>()) return nullptr;
  return &Instance(rt);
}

// Uses a tween from 0 to 1 with an empty setter as a clock; only its completion matters. Negative
// times become zero. The action is called without a test for empty, so callers with an optional
// callback wrap it and test it themselves.
void Banshi_Furniture::After(float seconds, CallBack<> action) {
  eng::Ref<Banshi_Furniture> self(this);
  runtime()
      .tweens()
      .tweenValue(0, 1, std::max(seconds, 0.0f), [](float) {})
      .setUpdate(true)
      .setTarget(*this)
      .onComplete([self, action] {
        // The actions passed in by the slides capture a bare this, so this check is what keeps
        // them from running on a dead catalog.
        if (self.live()) action();
      });
}

void Banshi_Furniture::onStart() {
  if (eng::Button* b = furniture_Btn.get()) {
    furniture_Img = b->node().getComponent<eng::Image>();
    // The picture set on the button is the tick, and it must be read before the closed picture
    // overwrites it a few lines down. The other way round, both states would show the same
    // picture.
    if (eng::Image* img = furniture_Img.get()) confirmSpr = img->sprite;
    b->onClick.add(*this, [this] { Furniture_BtnClick(); });
  }
  if (eng::Button* b = banOpenClose_Btn.get()) b->onClick.add(*this, [this] { OpenClose_BtnClick(); });
  if (eng::Image* img = furniture_Img.get()) img->sprite = furnitureSpr;
  // With zero times both parts jump to their hidden places, so the catalog starts closed whatever
  // the layout shows. The click flags still come back through After.
  ShowHideTitlePanel(false, 0, 0, nullptr);
  ShowHideBanshiPanel(BanshiPanelShowType::hide, 0, nullptr);
  MyEvent::Instance(runtime()).LoadSceneDone.add(*this, [this](SceneNameType scene) {
    if (eng::Button* b = furniture_Btn.get()) b->node().setActive(CanFurnish(scene));
  });
  // Leaving the floor (a door leads out while the catalog is open) closes the catalog as its button
  // does: editing ends, what a finger or the tray still holds goes, the dolls come back and the layout
  // is saved, so the floor is found as it was left and not still in editing.
  MyEvent::Instance(runtime()).startLoadingScene.add(*this, [this] {
    // IsOpen is also true for a tucked panel, so leaving with the panel half away closes the
    // catalog as well.
    if (IsOpen()) ClosedFurnitureBanshi();
  });
  // The lists are set up from here, empty slots skipped. Init also makes each one listen for the
  // floor change, hidden tabs included.
  for (auto& content : furnitureContent)
    if (Banshi_Furniture_Content* c = content.get()) c->Init();
}

// The range test relies on Floor1 to Floor6 standing next to each other in the enum; a value put
// between them would count as a floor.
bool Banshi_Furniture::CanFurnish(SceneNameType scene) {
  if (scene < SceneNameType::Floor1 || scene > SceneNameType::Floor6) return false;
  // A floor still without its rooms has no floor, wall or ceiling to put a piece on.
  const auto& roots = MyGlobal::Instance(runtime()).allSceneObj;
  // A scene without an entry, an entry whose node is gone and a root without "Rooms" all give
  // false, which hides the open button.
  auto it = roots.find(scene);
  eng::Node* root = it == roots.end() ? nullptr : it->second.get();
  return root && root->find("Rooms");
}

void Banshi_Furniture::onUpdate() {
  // A full floor takes no more pieces: the room-full picture and dimmed tabs stand in for the list.
  FurnitureSceneGlobal* registry = FurnitureGlobal::Instance(runtime()).SceneGlobal();
  // Without a registry for the scene there is no limit to apply, so the list stays usable.
  const bool canUse = !registry || registry->furnitureBanCanUse;
  // The nodes are touched only when the answer changes. listShown_ starts true, so a floor that is
  // already full is handled on the first update.
  if (canUse == listShown_) return;
  listShown_ = canUse;
  if (eng::ScrollView* scroll = banScrollRect.get()) scroll->node().setActive(canUse);
  if (eng::Node* full = roomFullPanel.get()) full->setActive(!canUse);
  if (eng::RectTransform* tabs = furnitureTitlePanel_RectTf.get())
    for (eng::Button* b : tabs->node().getComponentsInChildren<eng::Button>(true)) b->setInteractable(canUse);
}

// Locks the open button for delay plus duration, then runs the callback. The state is set at once,
// before the row has moved, and the lock and callback work even when no row is assigned.
void Banshi_Furniture::ShowHideTitlePanel(bool isShow, float duration, float delay,
                                          CallBack<> onPlayFinished) {
  furniture_Btn_CanClick = false;
  // Opening passes 0.5 and 0.3, so the button is locked for 0.8 seconds, longer than the 0.5 of
  // the side panel; this slide decides when the next tap counts.
  After(duration + delay, [this, onPlayFinished] {
    furniture_Btn_CanClick = true;
    if (onPlayFinished) onPlayFinished();
  });
  titlePanel_isShow = isShow;
  eng::RectTransform* rect = furnitureTitlePanel_RectTf.get();
  if (!rect) return;
  // The old slide has to stop first, or two tweens would write the same x. The new one reads its
  // start from the row's current place, so a turn halfway does not jump.
  titleTween_.kill();
  const float x = isShow ? kTitleIn : kTitleOut;
  if (duration <= 0 && delay <= 0) {
    rect->setAnchoredPosition({x, rect->anchoredPosition.y});
    return;
  }
  eng::Ref<eng::RectTransform> r(rect);
  titleTween_ = runtime()
                    .tweens()
                    .tweenTo<float>([r] { return r.get() ? r.get()->anchoredPosition.x : 0.0f; },
                                    [r](float v) {
                                      if (eng::RectTransform* rt = r.live())
                                        rt->setAnchoredPosition({v, rt->anchoredPosition.y});
                                    },
                                    x, duration)
                    .setDelay(delay)
                    .setTarget(*rect);
}

// Works like the title slide but has no delay and guards the other flag. OpenClose_BtnClick and
// IsOpen read the new show type as soon as this is called, not when the slide ends.
void Banshi_Furniture::ShowHideBanshiPanel(BanshiPanelShowType showType, float duration,
                                           CallBack<> onPlayFinished) {
  banOpenClose_Btn_CanClick = false;
  After(duration, [this, onPlayFinished] {
    banOpenClose_Btn_CanClick = true;
    if (onPlayFinished) onPlayFinished();
  });
  banshiPanel_showType = showType;
  eng::RectTransform* rect = furnitureBanshiPanel_RectTf.get();
  if (!rect) return;
  panelTween_.kill();
  // Smaller x is further into the screen: tucking moves the panel from -223 to 147, which leaves
  // it 103 short of the hidden place at 250.
  const float x = showType == BanshiPanelShowType::show       ? kPanelShow
                  : showType == BanshiPanelShowType::halfShow ? kPanelHalf
                                                              : kPanelHide;
  if (duration <= 0) {
    rect->setAnchoredPosition({x, rect->anchoredPosition.y});
    return;
  }
  eng::Ref<eng::RectTransform> r(rect);
  panelTween_ = runtime()
                    .tweens()
                    .tweenTo<float>([r] { return r.get() ? r.get()->anchoredPosition.x : 0.0f; },
                                    [r](float v) {
                                      if (eng::RectTransform* rt = r.live())
                                        rt->setAnchoredPosition({v, rt->anchoredPosition.y});
                                    },
                                    x, duration)
                    .setTarget(*rect);
}

// Every list is switched off before the index is checked, so an index out of range or an empty
// slot leaves no list shown.
void Banshi_Furniture::ChangeFurnitureTitle(int titleIndex) {
  for (auto& content : furnitureContent)
    if (Banshi_Furniture_Content* c = content.get()) c->node().setActive(false);
  if (titleIndex < 0 || titleIndex >= int(furnitureContent.size())) return;
  Banshi_Furniture_Content* chosen = furnitureContent[size_t(titleIndex)].get();
  if (!chosen) return;
  if (eng::ScrollView* scroll = banshiScrollRect.get()) {
    // The scroll view must be pointed at the new list, or dragging would go on moving the hidden
    // one. Stopping the movement keeps the old list's speed from carrying over.
    scroll->content = chosen->node().getComponent<eng::RectTransform>();
    scroll->stopMovement();
  }
  chosen->node().setActive(true);
}

// Shrinks the picture to nothing in 0.1 seconds, swaps it while it cannot be seen, then grows it
// back in 0.3. The name is captured by value because the swap happens after this call has
// returned.
void Banshi_Furniture::ChangeFurnitureImg(const std::string& spr) {
  eng::Image* img = furniture_Img.get();
  if (!img) return;
  imgTween_.kill();
  eng::Ref<eng::Image> ref(img);
  eng::Ref<Banshi_Furniture> self(this);
  imgTween_ = runtime().tweens().scaleTo(img->node(), 0.0f, 0.1f).onComplete([ref, self, spr] {
    eng::Image* image = ref.live();
    Banshi_Furniture* b = self.live();
    if (!image || !b) return;
    image->sprite = spr;
    // The growing half goes into the same handle, so a later change can stop whichever half is
    // running.
    b->imgTween_ = b->runtime().tweens().scaleTo(image->node(), 1.0f, 0.3f).setEase(eng::Ease::OutBack);
  });
}

FurnitureDel* Banshi_Furniture::furnitureDel() { return FurnitureGlobal::Instance(runtime()).DelTool(); }

// Turns off the scroll view itself and leaves its node alone, while onUpdate hides the node on a
// full floor; the two switches do not undo each other.
void Banshi_Furniture::SetScrollCanUse(bool canUse) {
  if (eng::ScrollView* s = banScrollRect.get()) s->setEnabled(canUse);
}

// One button for both directions: open or tucked it closes, hidden it opens. Both flags are tested
// because either slide may still be running.
void Banshi_Furniture::Furniture_BtnClick() {
  if (!furniture_Btn_CanClick || !banOpenClose_Btn_CanClick) return;
  eng::Runtime& rt = runtime();
  if (IsOpen()) {
    const int before = closedFurnitureBanshiCount++;
    // The count before this close decides: 0, 1 and 2 close at once, 3 resets the count and shows
    // the advert first, so every fourth close by the button waits. Closes caused by leaving the
    // floor are not counted.
    if (before < kClosesPerAdvert - 1) {
      ClosedFurnitureBanshi();
      return;
    }
    closedFurnitureBanshiCount = 0;
    eng::Ref<Banshi_Furniture> self(this);
    // The buttons wait while the advert plays, so a second tap cannot close twice.
    furniture_Btn_CanClick = false;
    OutsideServices::Instance(rt).ShowInterstitial([self] {
      if (Banshi_Furniture* b = self.live()) {
        b->furniture_Btn_CanClick = true;
        if (b->IsOpen()) b->ClosedFurnitureBanshi();  // unless leaving the floor closed it meanwhile
      }
    });
    return;
  }
  // A floor being left is not furnished: its catalog stays shut until the next floor is shown.
  if (DontDestory* d = DontDestory::Existing(rt); d && d->IsSwitching()) return;
  AudioManager::Instance(rt).PlaySound(SoundType::openBanshi);
  ChangeFurnitureImg(confirmSpr);
  ShowHideTitlePanel(true, 0.5f, 0.3f, nullptr);
  eng::Ref<Banshi_Furniture> self(this);
  // The hint waits for the panel to arrive, because it takes the entry's world position once and
  // would otherwise point at a place the entry has already left.
  ShowHideBanshiPanel(BanshiPanelShowType::show, 0.5f, [self] {
    if (Banshi_Furniture* b = self.live()) b->ShowBedDragHint();
  });
  if (BeginnerLead* lead = BeginnerLead::Leading(rt)) lead->CatalogOpened();
  HideCharacters();
  MoveBackButton(true, 0.4f);
  FurnitureGlobal::Instance(rt).OpenFurnitureMode();
  FurnitureHintPanel::Instance(rt).ShowFurnitureHintBtn(0.2f);
}

// Shared by the button, the advert's callback and leaving the floor. CloseFurnitureMode runs at
// once, while FurnitureModeClosed follows when the tab row is out, 0.6 seconds later, and only if
// the catalog still lives.
void Banshi_Furniture::ClosedFurnitureBanshi() {
  eng::Runtime& rt = runtime();
  AudioManager::Instance(rt).PlaySound(SoundType::closeBanshi);
  ChangeFurnitureImg(furnitureSpr);
  eng::Ref<Banshi_Furniture> self(this);
  ShowHideTitlePanel(false, 0.5f, 0.1f, [self] {
    if (Banshi_Furniture* b = self.live()) FurnitureGlobal::Instance(b->runtime()).FurnitureModeClosed();
  });
  ShowCharacters();
  MoveBackButton(false, 0.5f);
  ShowHideBanshiPanel(BanshiPanelShowType::hide, 0.5f, nullptr);
  // Editing ends for every piece and the floor's layout is saved.
  FurnitureGlobal::Instance(rt).CloseFurnitureMode();
  FurnitureHintPanel::Instance(rt).HideFurnitureHintBtn(0.2f);
  if (BeginnerLead* lead = BeginnerLead::Leading(rt)) lead->CatalogClosed();
}

// Finds the first guided entry that has a rect and gives the guide a start and an end point. With
// the pull of 5, an entry centred at x 6 is shown being dragged to x 1 at the same height.
void Banshi_Furniture::ShowBedDragHint() {
  BeginnerLead* lead = BeginnerLead::Leading(runtime());
  eng::ScrollView* list = banshiScrollRect.get();
  if (!lead || !list) return;
  // The guided entry is the one carrying the guide's lead; the hand pulls it out leftwards into the room.
  for (Lead_BanshiFurniture* entry : list->node().getComponentsInChildren<Lead_BanshiFurniture>(false)) {
    auto* rect = entry->getComponent<eng::RectTransform>();
    if (!rect) continue;
    const glm::vec3 from = rect->worldCenter();
    lead->ShowEntryDrag(entry->node(), from, from - glm::vec3(kBedHintPull, 0, 0));
    return;
  }
  // No guided entry in this list: nothing to show, the hand goes on to closing the catalog.
  lead->BedDraggedOut();
}

// Switches between the full and the tucked panel. A hidden panel matches neither case, so the
// handle cannot open a closed catalog.
void Banshi_Furniture::OpenClose_BtnClick() {
  if (!furniture_Btn_CanClick || !banOpenClose_Btn_CanClick) return;
  eng::Runtime& rt = runtime();
  auto turnArrow = [&](float z) {
    if (eng::Node* arrow = arrowTf.get()) {
      arrowTween_.kill();
      arrowTween_ = rt.tweens().localRotateTo(*arrow, {0, 0, z}, 0.5f).setEase(eng::Ease::OutBack);
    }
  };
  if (banshiPanel_showType == BanshiPanelShowType::halfShow) {
    AudioManager::Instance(rt).PlaySound(SoundType::openBanshi);
    turnArrow(0);
    ShowHideTitlePanel(true, 0.5f, 0.3f, nullptr);
    ShowHideBanshiPanel(BanshiPanelShowType::show, 0.5f, nullptr);
  } else if (banshiPanel_showType == BanshiPanelShowType::show) {
    AudioManager::Instance(rt).PlaySound(SoundType::closeBanshi);
    turnArrow(-180);
    // The tabs leave with the panel, but the show type becomes halfShow and not hide: furniture
    // mode goes on and the dolls stay away.
    ShowHideTitlePanel(false, 0.5f, 0.1f, nullptr);
    ShowHideBanshiPanel(BanshiPanelShowType::halfShow, 0.5f, nullptr);
  }
}

// Closes the doll panel and hides each doll that is out, with a puff of smoke. The dolls stay in
// outBanshiChara, which is how ShowCharacters finds them again.
void Banshi_Furniture::HideCharacters() {
  eng::Runtime& rt = runtime();
  BanShi* panel = BanShi::Find(rt);
  if (!panel) return;
  panel->CloseBanShi(0.2f, 0.1f);
  MyGlobal& global = MyGlobal::Instance(rt);
  for (auto& ref : panel->outBanshiChara) {
    Character* c = ref.live();
    if (!c || !c->node().activeSelf()) continue;
    // A doll under a finger is let go first, so that it lands where it would on a release.
    if (c->IsHeld()) {
      // The release is played by hand, so the finger has to be taken off the shared count here.
      // The floor of zero keeps the count from going negative.
      if (TouchFrame* frame = TouchFrame::Existing(rt))
        frame->fingerCount = std::max(0, frame->fingerCount - 1);
      c->FingerID = -1;
      c->touchOn = false;
      c->MyOnTouchUp.invoke();
    }
    // Read after the release handlers have run, so the smoke appears where they left the doll and
    // not where the finger held it.
    const glm::vec3 at = c->node().position();
    c->node().setActive(false);
    global.ShowEffect(global.SmokeChara_Effect(), at);
  }
  if (eng::Button* open = panel->open_Btn.get()) open->interactable = false;
}

// Undoes HideCharacters: the doll panel's button works again and each doll in the list that is
// switched off comes back with smoke. Dolls already showing are passed over, so a repeated call
// adds no second puff.
void Banshi_Furniture::ShowCharacters() {
  eng::Runtime& rt = runtime();
  BanShi* panel = BanShi::Find(rt);
  if (!panel) return;
  if (eng::Button* open = panel->open_Btn.get()) open->interactable = true;
  MyGlobal& global = MyGlobal::Instance(rt);
  for (auto& ref : panel->outBanshiChara) {
    Character* c = ref.get();
    if (!c || c->isDestroyed() || c->node().activeSelf()) continue;
    c->node().setActive(true);
    global.ShowEffect(global.SmokeChara_Effect(), c->node().position());
  }
}

// The button's use is switched at once, before the slide, so it cannot be pressed on its way out.
// Without a MyUI or a back button nothing happens.
void Banshi_Furniture::MoveBackButton(bool hide, float duration) {
  MyUI* ui = runtime().findObjectOfType<MyUI>() ? &MyUI::Instance(runtime()) : nullptr;
  Back_Btn* back = ui ? ui->backBtn.get() : nullptr;
  if (!back) return;
  back->SetUsable(!hide);
  eng::RectTransform* rect = back->node().getComponent<eng::RectTransform>();
  if (!rect) return;
  backTween_.kill();
  // Back where the layout put it, whatever the screen.
  if (!backRestY_) backRestY_ = rect->anchoredPosition.y;
  eng::Ref<eng::RectTransform> r(rect);
  backTween_ = runtime()
                   .tweens()
                   .tweenTo<float>([r] { return r.get() ? r.get()->anchoredPosition.y : 0.0f; },
                                   [r](float v) {
                                     if (eng::RectTransform* rt = r.live())
                                       rt->setAnchoredPosition({rt->anchoredPosition.x, v});
                                   },
                                   hide ? kBackHidden : *backRestY_, duration)
                   .setEase(eng::Ease::InBack)
                   .setTarget(*rect);
}

}  // namespace game
