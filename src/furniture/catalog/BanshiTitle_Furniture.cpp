/*
 * Runs the row of catalog title buttons: a click plays the click sound, makes the chosen title
 * pulse and passes its index to the catalog. onStart fills scaleTweens in step with titleButtons,
 * and SwitchTitle relies on an index meaning the same button in both lists. Starting up ends with
 * choosing title 0.
 */
#include "furniture/catalog/BanshiTitle_Furniture.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/routine/RoutineHandleCodec.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "furniture/catalog/Banshi_Furniture.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(BanshiTitle_Furniture)

void BanshiTitle_Furniture::describe(eng::FieldTable<BanshiTitle_Furniture>& t) {
  t.field("titleButtons", &BanshiTitle_Furniture::titleButtons)
      .field("scaleTweens", &BanshiTitle_Furniture::scaleTweens)
      .field("nowIndex", &BanshiTitle_Furniture::nowIndex);
}

void BanshiTitle_Furniture::onStart() {
  eng::TweenManager& tweens = runtime().tweens();
  scaleTweens.clear();
  for (size_t i = 0; i < titleButtons.size(); ++i) {
    eng::Button* b = titleButtons[i].get();
    if (!b) {
      // An empty handle takes the place of a missing button; without it the tweens after it would
      // belong to the wrong buttons.
      scaleTweens.emplace_back();
      continue;
    }
    scaleTweens.push_back(tweens.scaleTo(b->node(), 1.0f, 0.1f));
    // Captured by value, as the loop counter is gone by the time of a click.
    const int index = int(i);
    b->onClick.add(*this, [this, index] {
      DontDestory::Instance(runtime()).PlayClickSound();
      SwitchTitle(index);
    });
  }
  SwitchTitle(0);
}

void BanshiTitle_Furniture::SwitchTitle(int index) {
  eng::TweenManager& tweens = runtime().tweens();
  for (size_t i = 0; i < titleButtons.size(); ++i) {
    eng::Button* b = titleButtons[i].get();
    // The pulse of the previous title has no end of its own, so it must be killed here before the
    // buttons return to normal size.
    if (i < scaleTweens.size()) scaleTweens[i].kill();
    if (b && i < scaleTweens.size()) scaleTweens[i] = tweens.scaleTo(b->node(), 1.0f, 0.2f);
  }
  nowIndex = index;
  // An index outside the lists makes no title pulse, but it is still stored and passed to the
  // catalog.
  if (index >= 0 && size_t(index) < titleButtons.size() && size_t(index) < scaleTweens.size()) {
    if (eng::Button* b = titleButtons[size_t(index)].get()) {
      // The loop above has just started this button towards 1.0; left running, that tween would
      // work against the pulse.
      scaleTweens[size_t(index)].kill();
      scaleTweens[size_t(index)] = tweens.scaleTo(b->node(), kChosenScale, 0.5f)
                                       .setEase(eng::Ease::InOutSine)
                                       .setLoops(-1, eng::LoopType::Yoyo);
    }
  }
  if (Banshi_Furniture* catalog = Banshi_Furniture::Find(runtime())) catalog->ChangeFurnitureTitle(index);
}

}  // namespace game
