/*
 * Toggles a flower between a swaying, animated look and a still, upright one, driven by the border
 * events of its `Furniture`. `ShowBorder` and `HideBorder` are opposites: each records the state
 * in `isShowBorder`, swaps the armature's node with the pen picture and takes over the one sway
 * tween. Events can arrive before the start, so `onStart` applies whatever state was last
 * recorded.
 */
#include "props/Floor_InsFlower.h"

#include "engine/anim/Armature.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "furniture/Furniture.h"

namespace game {

ENG_REGISTER_COMPONENT(Floor_InsFlower)

void Floor_InsFlower::describe(eng::FieldTable<Floor_InsFlower>& t) {
  t.field("flowerTf", &Floor_InsFlower::flowerTf)
      .field("penObj", &Floor_InsFlower::penObj)
      .field("furniture", &Floor_InsFlower::furniture)
      .field("flowerRotateTween", &Floor_InsFlower::flowerRotateTween)
      .field("isShowBorder", &Floor_InsFlower::isShowBorder);
}

// Listening from creation: a piece taken from the catalog is told that it is being edited before it
// first updates.
void Floor_InsFlower::onCreate() {
  TapAnimation::onCreate();
  // A furniture that was set by hand wins over the one found among the ancestors.
  if (!furniture.get()) furniture = node().getComponentInParent<Furniture>();
  Furniture* f = furniture.get();
  if (!f) return;
  f->onShowBorder.add(*this, [this] { ShowBorder(); });
  f->onHideBorder.add(*this, [this] { HideBorder(); });
}

void Floor_InsFlower::onStart() {
  TapAnimation::onStart();
  if (isShowBorder)
    ShowBorder();
  else
    HideBorder();
}

eng::Node* Floor_InsFlower::AnimNode() const {
  eng::Armature* anim = UAC.get();
  // An armature on the tulip's own node stays shown: hiding it would hide the whole piece.
  return anim && &anim->node() != &node() ? &anim->node() : nullptr;
}

void Floor_InsFlower::ShowBorder() {
  isShowBorder = true;
  if (eng::Node* anim = AnimNode()) anim->setActive(false);
  if (eng::Node* pen = penObj.get()) pen->setActive(true);
  // Stops the sway first, or it would turn the flower away from the upright pose set next.
  flowerRotateTween.kill();
  if (eng::Node* flower = flowerTf.get()) flower->setLocalEuler({0, 0, 0});
}

void Floor_InsFlower::HideBorder() {
  isShowBorder = false;
  if (eng::Node* anim = AnimNode()) anim->setActive(true);
  if (eng::Node* pen = penObj.get()) pen->setActive(false);
  eng::Node* flower = flowerTf.get();
  if (!flower) return;
  // Kills the running sway, so a repeated call does not leave two tweens turning the same flower.
  flowerRotateTween.kill();
  // The sway starts in two stages: 0.6 s from the present angle to 8 degrees, then an endless yoyo
  // between 8 and -8. A yoyo begun upright would swing to one side only.
  flowerRotateTween = runtime()
                          .tweens()
                          .localRotateTo(*flower, {0, 0, kSwayDegrees}, kSwayInSeconds)
                          .setEase(eng::Ease::OutSine)
                          .setTarget(*flower)
                          .onComplete([this] {
                            eng::Node* f = flowerTf.get();
                            if (!f) return;
                            // Stored in the same handle, so `ShowBorder` can stop the endless
                            // stage as well as the first. One full swing there and back takes 2.4
                            // s.
                            flowerRotateTween = runtime()
                                                    .tweens()
                                                    .localRotateTo(*f, {0, 0, -kSwayDegrees}, kSwayLegSeconds)
                                                    .setEase(eng::Ease::InOutSine)
                                                    .setLoops(-1, eng::LoopType::Yoyo)
                                                    .setTarget(*f);
                          });
}

}  // namespace game
