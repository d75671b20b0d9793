/*
 * Slides the delete tool in and out by tweening the x of its rect's anchored position. Both
 * directions share one tween handle, so a new slide replaces the running one, and a hide request
 * is dropped while the floor's registry still lists a carried furniture.
 */
#include "furniture/FurnitureDel.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureSceneGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(FurnitureDel)

void FurnitureDel::describe(eng::FieldTable<FurnitureDel>& t) {
  t.field("delFurniture_ReTf", &FurnitureDel::delFurniture_ReTf)
      .field("moveXTween", &FurnitureDel::moveXTween);
  t.method("ShowDelTool", &FurnitureDel::ShowDelTool).method("HideDelTool", &FurnitureDel::HideDelTool);
}

void FurnitureDel::onCreate() { delFurniture_ReTf = getComponent<eng::RectTransform>(); }

void FurnitureDel::onStart() {
  FurnitureGlobal& global = FurnitureGlobal::Instance(runtime());
  global.onCloseFurnitureBanshiClick.add(*this, [this] { HideDelTool(0.2f); });
  HideDelTool(0.2f);
}

void FurnitureDel::ShowDelTool(float duration) {
  shown_ = true;
  MoveX(kShownX, duration);
}

void FurnitureDel::HideDelTool(float duration) {
  // With no registry there is no list of carried pieces to wait for, and the hide goes ahead.
  if (FurnitureSceneGlobal* registry = FurnitureGlobal::Instance(runtime()).SceneGlobal())
    if (!registry->dragedFurnitures.empty()) return;
  shown_ = false;
  MoveX(kHiddenX, duration);
}

void FurnitureDel::MoveX(float x, float duration) {
  // Killed first so that two tweens never pull at x together. The new one starts from the present
  // x: turned back at 0, it runs from 0 to -78.
  moveXTween.kill();
  eng::RectTransform* rect = delFurniture_ReTf.get();
  if (!rect) return;
  eng::Ref<eng::RectTransform> ref = rect;
  moveXTween = runtime()
                   .tweens()
                   .tweenValue(rect->anchoredPosition.x, x, duration,
                               [ref](float v) {
                                 // The tween may outlive the rect, so each step asks the ref
                                 // again.
                                 if (eng::RectTransform* r = ref.live())
                                   r->setAnchoredPosition({v, r->anchoredPosition.y});
                               })
                   .setTarget(*this);
}

}  // namespace game
