/*
 * Runs two separate animations: a scale tween that opens and closes the panel, and a vertical
 * tween that slides the button that opens it. Each has its own handle, and a new animation kills
 * the one before it, so the latest call wins. Nodes are switched on before they animate in and
 * switched off in the completion callback after they animate out. The arrows share nowIndex, which
 * ShowPicture keeps in range.
 */
#include "furniture/catalog/FurnitureHintPanel.h"

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FindHelper.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(FurnitureHintPanel)

void FurnitureHintPanel::describe(eng::FieldTable<FurnitureHintPanel>& t) {
  t.field("hintSprs", &FurnitureHintPanel::hintSprs)
      .field("nowIndex", &FurnitureHintPanel::nowIndex)
      .field("furnitureHintBtn", &FurnitureHintPanel::furnitureHintBtn)
      .field("maskBtn", &FurnitureHintPanel::maskBtn)
      .field("leftBtn", &FurnitureHintPanel::leftBtn)
      .field("rightBtn", &FurnitureHintPanel::rightBtn)
      .field("panel", &FurnitureHintPanel::panel)
      .field("hintImg", &FurnitureHintPanel::hintImg)
      .field("closeBtn", &FurnitureHintPanel::closeBtn)
      .field("scaleTween", &FurnitureHintPanel::scaleTween)
      .field("furnitureHintBtnMoveYTween", &FurnitureHintPanel::furnitureHintBtnMoveYTween);
}

// Wraps in both directions: with 5 pictures, index -1 gives ((-1 % 5) + 5) % 5 = 4, and 5 gives 0.
// The added n is needed because % keeps the sign of a negative left operand. An empty list returns
// before the division and leaves nowIndex as it was.
void FurnitureHintPanel::ShowPicture(int index) {
  const int n = int(hintSprs.size());
  if (n == 0) return;
  nowIndex = ((index % n) + n) % n;
  if (eng::Image* img = hintImg.get()) img->sprite = hintSprs[size_t(nowIndex)];
}

void FurnitureHintPanel::onStart() {
  eng::Runtime& rt = runtime();
  // nowIndex is a registered field, so its starting value is also wrapped into range here before
  // the arrows count from it.
  ShowPicture(nowIndex);
  auto click = [this] { DontDestory::Instance(runtime()).PlayClickSound(); };
  if (eng::Button* b = leftBtn.get())
    b->onClick.add(*this, [this, click] {
      click();
      ShowPicture(nowIndex - 1);
    });
  if (eng::Button* b = rightBtn.get())
    b->onClick.add(*this, [this, click] {
      click();
      ShowPicture(nowIndex + 1);
    });
  auto close = [this, click] {
    click();
    AudioManager::Instance(runtime()).PlaySound(SoundType::closeBanshi);
    HidePanel();
  };
  if (eng::Button* b = maskBtn.get()) b->onClick.add(*this, close);
  if (eng::Button* b = closeBtn.get()) b->onClick.add(*this, close);
  if (eng::Button* b = furnitureHintBtn.get())
    b->onClick.add(*this, [this] {
      AudioManager::Instance(runtime()).PlaySound(SoundType::closeBanshi);
      ShowPanel();
    });
  (void)rt;
  // A near-instant slide takes the same path as a normal hide, so the button ends at kButtonHidden
  // with its node switched off.
  HideFurnitureHintBtn(0.01f);
}

void FurnitureHintPanel::MoveButtonY(float y, float duration, bool deactivateAtEnd) {
  eng::Button* b = furnitureHintBtn.get();
  if (!b) return;
  // A hide still under way would otherwise switch the button off after a show has begun.
  furnitureHintBtnMoveYTween.kill();
  eng::RectTransform* rect = b->node().getComponent<eng::RectTransform>();
  if (!rect) return;
  // The tween's callbacks run after this function has returned, so they hold a Ref and check it
  // instead of keeping the raw pointer.
  eng::Ref<eng::RectTransform> r(rect);
  furnitureHintBtnMoveYTween =
      runtime()
          .tweens()
          .tweenTo<float>([r] { return r.get() ? r.get()->anchoredPosition.y : 0.0f; },
                          [r](float v) {
                            if (eng::RectTransform* rt = r.live())
                              rt->setAnchoredPosition({rt->anchoredPosition.x, v});
                          },
                          y, duration)
          .setTarget(*rect)
          .onComplete([r, deactivateAtEnd] {
            if (eng::RectTransform* rt = r.live(); rt && deactivateAtEnd) rt->node().setActive(false);
          });
}

void FurnitureHintPanel::ShowFurnitureHintBtn(float duration) {
  if (eng::Button* b = furnitureHintBtn.get()) b->node().setActive(true);
  MoveButtonY(kButtonShown, duration, false);
}

void FurnitureHintPanel::HideFurnitureHintBtn(float duration) { MoveButtonY(kButtonHidden, duration, true); }

void FurnitureHintPanel::ShowPanel() {
  // Must come before the nodes are switched on: a closing tween left running would switch the mask
  // and panel off again when it completes.
  scaleTween.kill();
  if (eng::Button* m = maskBtn.get()) m->node().setActive(true);
  eng::Node* p = panel.get();
  if (!p) return;
  p->setActive(true);
  // Each opening grows from zero, even when the panel is reopened halfway through closing.
  p->setLocalScale(glm::vec3(0));
  scaleTween = runtime().tweens().scaleTo(*p, 1.0f, 0.3f);
}

void FurnitureHintPanel::HidePanel() {
  scaleTween.kill();
  eng::Node* p = panel.get();
  if (!p) return;
  eng::Ref<FurnitureHintPanel> self(this);
  // The mask and panel stay active for the 0.3 seconds of shrinking and go off together at its
  // end.
  scaleTween = runtime().tweens().scaleTo(*p, 0.0f, 0.3f).onComplete([self] {
    FurnitureHintPanel* h = self.live();
    if (!h) return;
    if (eng::Button* m = h->maskBtn.get()) m->node().setActive(false);
    if (eng::Node* pn = h->panel.get()) pn->setActive(false);
  });
}

}  // namespace game
