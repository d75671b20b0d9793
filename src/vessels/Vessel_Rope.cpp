/*
 * Replaces the usual placement with a hanging pose for characters: the body moves and tilts while
 * one arm turns, all over the same duration. The two child points give the allowed height range,
 * and the item's place relative to the top picks the side. Anything else, or a rope without both
 * points, falls back to the base placement.
 */
#include "vessels/Vessel_Rope.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharacterHand.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {

ENG_REGISTER_COMPONENT(Vessel_Rope)

Vessel_Rope::Vessel_Rope() { Reset(); }

void Vessel_Rope::Reset() {
  Mytitle = _MyTitleEnum::justCharacter;
  onlyInclude = true;
  putInEase = eng::Ease::Unset;
}

void Vessel_Rope::describe(eng::FieldTable<Vessel_Rope>& t) { t.field("duration", &Vessel_Rope::duration); }

void Vessel_Rope::HowDoInVessel(Goods& goods, glm::vec3 dropPos) {
  auto* c = dynamic_cast<Character*>(&goods);
  if (!c || node().childCount() < 2) {
    runtime().log().debug("Vessel_Rope " + node().path() +
                          " takes only characters and needs a top and a bottom");
    Vessel::HowDoInVessel(goods, dropPos);
    return;
  }
  const glm::vec3 top = node().child(0)->localPosition();
  const glm::vec3 bottom = node().child(1)->localPosition();
  eng::Node& item = goods.node();
  const glm::vec3 local = item.localPosition();
  // Taking the lower and the higher of the two keeps clamp's bounds in order whichever point is
  // above. With points at 2 and -1, a character at 3.2 hangs at 2.
  const float y = std::clamp(local.y, std::min(bottom.y, top.y), std::max(bottom.y, top.y));
  const bool right = local.x >= top.x;

  eng::TweenManager& tweens = runtime().tweens();
  c->rotateTween.kill();
  c->move_Tween.kill();
  c->rotateTween = tweens.localRotateTo(item, {0, 0, right ? -kTilt : kTilt}, duration);
  c->move_Tween = tweens.localMoveTo(item, {right ? kSide : -kSide, y, local.z}, duration);
  // Hanging on the right, the left arm reaches over to the rope; on the left, the right arm.
  eng::TweenHandle& armTween = right ? c->lArm_Tween : c->rArm_Tween;
  CharacterHand* hand = (right ? c->lArm_Hand : c->rArm_Hand).get();
  armTween.kill();
  if (hand) armTween = tweens.localRotateTo(hand->node(), {0, 0, right ? -kGrip : kGrip}, duration);
}

}  // namespace game
