/*
 * Runs the character panel's slide, its auto-close timer and the list of characters that are out.
 * Button presses go through CountPress, which may put an advert in front of OpenBanshi or
 * CloseBanShi. Opening starts the timer, and the timer, the close button, a scene load and the
 * GetMyData event all end in CloseBanShi. The sliding code shares start_V3, bodyTween_ and
 * isBanShiOpen. onStart has to record start_V3 before a slide, because the positions of the body
 * are computed from it.
 */
#include "characters/BanShi.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "characters/Character.h"
#include "characters/FitScroll.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/EventCodec.h"
#include "engine/routine/RoutineHandleCodec.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/FindHelper.h"
#include "foundation/MyEvent.h"
#include "foundation/RoutineUtils.h"
#include "scenes/MyGlobal.h"
#include "scenes/OutsideServices.h"

namespace game {

ENG_REGISTER_COMPONENT(BanShi)

void BanShi::describe(eng::FieldTable<BanShi>& t) {
  t.field("open_Btn", &BanShi::open_Btn)
      .field("close_Btn", &BanShi::close_Btn)
      .field("start_V3", &BanShi::start_V3)
      .field("clickOpenBtnCount", &BanShi::clickOpenBtnCount)
      .field("characterSpacingInBanshi", &BanShi::characterSpacingInBanshi)
      .field("isSizeDeltaDis", &BanShi::isSizeDeltaDis)
      .field("closeBanshi_Corotine", &BanShi::closeBanshi_Corotine)
      .field("fitScroll", &BanShi::fitScroll)
      .field("isBanShiOpen", &BanShi::isBanShiOpen)
      .field("onCharacterOutBanshi", &BanShi::onCharacterOutBanshi)
      .field("onCharacterInBanshi", &BanShi::onCharacterInBanshi)
      .field("outBanshiChara", &BanShi::outBanshiChara);
}

BanShi* BanShi::Find(eng::Runtime& rt) {
  if (BanShi* b = Existing(rt)) return b->isDestroyed() ? nullptr : b;
  // Instance is asked only after the search has found a panel, which keeps this lookup from making
  // one.
  if (!rt.findObjectOfType<BanShi>()) return nullptr;
  return &Instance(rt);
}

void BanShi::Find() {
  // Both Init and onStart come here. The flag is set before the lookups, so a missing child is
  // reported once and not searched for again.
  if (found_) return;
  found_ = true;
  open_Btn = FindHelper::FindChild<eng::Button>(node(), "Open_Btn");
  close_Btn = FindHelper::FindChild<eng::Button>(node(), "Close_Btn");
  if (eng::Node* list = FindHelper::FindChild(node(), Character::kListName)) {
    FitScroll* fit = list->getComponent<FitScroll>();
    fitScroll = fit ? fit : &list->addComponent<FitScroll>();
  }
  if (!open_Btn.get()) runtime().log().error("BanShi: no \"Open_Btn\" below " + node().path());
  if (!close_Btn.get()) runtime().log().error("BanShi: no \"Close_Btn\" below " + node().path());
  if (!fitScroll.get()) runtime().log().error("BanShi: no \"ScrollRange\" below " + node().path());
}

eng::Node* BanShi::Body() {
  eng::Button* close = close_Btn.get();
  return close ? close->node().parent() : nullptr;
}

void BanShi::Init() { Find(); }

void BanShi::onStart() {
  Find();
  if (eng::Node* body = Body()) {
    // The resting place must be read before the body is lowered. With a resting y of -400 the body
    // now waits at -2400.
    start_V3 = body->localPosition();
    body->setLocalPosition(start_V3 - glm::vec3(0, kHiddenDrop, 0));
  }
  onCharacterOutBanshi.add(*this, [this](Character* c) {
    // A character reported out twice is listed once, and null is ignored.
    if (c &&
        std::none_of(outBanshiChara.begin(), outBanshiChara.end(), [&](auto& r) { return r.get() == c; }))
      outBanshiChara.emplace_back(c);
  });
  onCharacterInBanshi.add(*this, [this](Character* c) {
    // Coming back in also clears out references whose character no longer exists.
    std::erase_if(outBanshiChara, [&](auto& r) { return !r.get() || r.get() == c; });
  });
  MyEvent& hub = MyEvent::Instance(runtime());
  hub.LoadSceneDone.add(*this, [this](SceneNameType scene) {
    const auto& hidden = MyGlobal::Instance(runtime()).hideBanshiScenes;
    // The open button is shown unless the loaded scene is in hideBanshiScenes.
    ShowHideBanshi(std::find(hidden.begin(), hidden.end(), scene) == hidden.end());
  });
  hub.GetMyData.add(*this, [this] { CloseBanShi(0, 0); });
  if (eng::Button* open = open_Btn.get()) open->onClick.add(*this, [this] { OpenPressed(); });
  if (eng::Button* close = close_Btn.get()) close->onClick.add(*this, [this] { ClosePressed(); });
}

// Every fourth press of either button shows an advert before the panel moves.
void BanShi::CountPress(CallBack<> then) {
  // Opening and closing presses share this count. Presses one to three run at once; the fourth
  // makes it 4, which is not below 4, and waits for the advert callback. The count returns to 0
  // only in that callback.
  if (++clickOpenBtnCount < kPressesPerAdvert) {
    then();
    return;
  }
  eng::Ref<BanShi> self(this);
  OutsideServices::Instance(runtime()).ShowInterstitial([self, then] {
    // The callbacks passed in hold a plain pointer to this panel, so they may run only while it is
    // alive.
    BanShi* panel = self.live();
    if (!panel) return;
    panel->clickOpenBtnCount = 0;
    then();
  });
}

void BanShi::OpenPressed() {
  CountPress([this] { OpenBanshi(); });
}

void BanShi::ClosePressed() {
  AudioManager::Instance(runtime()).PlaySound(SoundType::closeBanshi);
  CountPress([this] { CloseBanShi(0.5f, 0.1f); });
}

void BanShi::OpenBanshi() {
  eng::Runtime& rt = runtime();
  AudioManager::Instance(rt).PlaySound(SoundType::openBanshi);
  if (eng::Button* open = open_Btn.get()) open->node().setActive(false);
  if (eng::Node* body = Body()) {
    // A slide still running would go on writing the position, so it is stopped before the body
    // jumps from its hidden place to start_V3. From a resting y of -400 it then rises to -177.
    bodyTween_.kill();
    body->setLocalPosition(start_V3);
    bodyTween_ = rt.tweens().localMoveYTo(*body, start_V3.y + kOpenRise, 0.5f);
  }
  MyGlobal::Instance(rt).MoveY(true, 0.5f);
  CloseBanshi_Coro();
  isBanShiOpen = true;
}

void BanShi::CloseBanShi(float duration, float delay) {
  // The flag stays true until the closing slide completes, so a second call during the slide gets
  // through and replaces it. A scene load can thus cut a slow close short with a zero-length one.
  if (!isBanShiOpen) return;
  eng::Runtime& rt = runtime();
  if (closeBanshi_Corotine) RoutineUtils::StopRoutine_z(rt, closeBanshi_Corotine);
  closeBanshi_Corotine = {};
  if (eng::Button* close = close_Btn.get()) {
    // The close button is off while the body slides and comes back on when the slide completes.
    close->setEnabled(false);
    close->interactable = false;
  }
  MyGlobal::Instance(rt).MoveY(false, duration);
  eng::Node* body = Body();
  if (!body) {
    isBanShiOpen = false;
    return;
  }
  bodyTween_.kill();
  eng::Ref<BanShi> self(this);
  bodyTween_ = rt.tweens()
                   .localMoveYTo(*body, start_V3.y, duration)
                   .setDelay(delay)
                   .setEase(eng::Ease::OutQuad)
                   .onComplete([self] {
                     BanShi* panel = self.live();
                     if (!panel) return;
                     if (eng::Button* close = panel->close_Btn.get()) {
                       close->interactable = true;
                       close->setEnabled(true);
                     }
                     if (eng::Button* open = panel->open_Btn.get()) open->node().setActive(true);
                     // The body slides to its resting height first and only then jumps the
                     // remaining 2000 units down, so the long drop is not part of the animation.
                     if (eng::Node* b = panel->Body())
                       b->setLocalPosition(panel->start_V3 - glm::vec3(0, kHiddenDrop, 0));
                     panel->isBanShiOpen = false;
                   });
}

void BanShi::CloseBanshi_Coro() {
  eng::Runtime& rt = runtime();
  if (closeBanshi_Corotine) RoutineUtils::StopRoutine_z(rt, closeBanshi_Corotine);
  eng::Ref<BanShi> self(this);
  closeBanshi_Corotine = RoutineUtils::StartRoutine_z(rt, DelayToInvoke::DelayToInvokeDo(
                                                              [self] {
                                                                if (BanShi* panel = self.live()) {
                                                                  // The handle is cleared first because CloseBanShi
                                                                  // stops whatever routine it names, which here would
                                                                  // be the one making this call.
                                                                  panel->closeBanshi_Corotine = {};
                                                                  panel->CloseBanShi(0.5f, 0.1f);
                                                                }
                                                              },
                                                              kAutoCloseSeconds));
}

void BanShi::ShowHideBanshi(bool isShow) {
  CloseBanShi(0, 0);
  eng::Ref<BanShi> self(this);
  // Completing a close turns the open button on. The short wait gives the zero-length close time
  // to finish, so that isShow has the last word on the button.
  startRoutine(DelayToInvoke::DelayToInvokeDo(
      [self, isShow] {
        BanShi* panel = self.live();
        if (!panel) return;
        if (eng::Button* open = panel->open_Btn.get()) open->node().setActive(isShow);
      },
      0.01f));
}

}  // namespace game
