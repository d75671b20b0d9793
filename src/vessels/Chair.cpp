/*
 * Bends a seated character's legs and straightens them on leaving. onCreate ensures a sorting
 * group, onStart hooks the add and remove events, and SitDown turns the legs with short tweens.
 * Items that are not characters pass through these listeners untouched.
 */
#include "vessels/Chair.h"

#include "characters/Character.h"
#include "dressup/SetClothes.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace game {

ENG_REGISTER_COMPONENT(Chair)

Chair::Chair() {
  Mytitle = _MyTitleEnum::chair;
  pointCount = 1;
  onlyInclude = true;
  maxCount = 1;
}

void Chair::describe(eng::FieldTable<Chair>&) {}

void Chair::onCreate() {
  Vessel::onCreate();
  // Sitters are ordered inside the seat's own drawing group.
  if (!node().getComponent<eng::SortingGroup>()) node().addComponent<eng::SortingGroup>();
}

void Chair::onStart() {
  Vessel::onStart();
  onChildAdded.add(*this, [](Goods* goods) {
    if (auto* c = dynamic_cast<Character*>(goods)) SitDown(*c);
  });
  onChildRemoved.add(*this, [](Goods* goods) {
    if (auto* c = dynamic_cast<Character*>(goods)) c->ResetLimbsRotate();
  });
}

void Chair::SitDown(Character& c) {
  SetClothes* clothes = c.setClothes.get();
  // The legs may still be bent from before, so a dress resets them instead of just skipping the
  // bend.
  if (clothes && clothes->clothesType == clothesType::dress) {
    c.ResetLimbsRotate();
    return;
  }
  eng::TweenManager& tweens = c.runtime().tweens();
  // An earlier leg tween would otherwise fight the new one.
  c.LLeg_Tween.kill();
  c.RLeg_Tween.kill();
  if (eng::Node* leg = c.LLeg_Tf.get())
    c.LLeg_Tween = tweens.localRotateTo(*leg, {0, 0, -kLegBend}, kBendSeconds);
  if (eng::Node* leg = c.RLeg_Tf.get())
    c.RLeg_Tween = tweens.localRotateTo(*leg, {0, 0, kLegBend}, kBendSeconds);
}

}  // namespace game
