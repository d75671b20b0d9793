/*
 * Limits a container to one item and gives that item the rotation and scale of the first child.
 * The pose is applied from onChildAdded, which the base class raises before it places the item, so
 * position comes from the normal placement while turning and scaling run beside it.
 */
#include "vessels/Vessel_PRS.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "vessels/Goods.h"

namespace game {

ENG_REGISTER_COMPONENT(Vessel_PRS)

Vessel_PRS::Vessel_PRS() {
  maxCount = 1;
  pointCount = 1;
  onlyInclude = true;
}

void Vessel_PRS::describe(eng::FieldTable<Vessel_PRS>& t) { t.field("point_Tf", &Vessel_PRS::point_Tf); }

void Vessel_PRS::onStart() {
  Vessel::onStart();
  if (node().childCount() > 0) point_Tf = node().child(0);
  onChildAdded.add(*this, [this](Goods* goods) {
    eng::Node* pose = point_Tf.get();
    if (!goods || !pose) return;
    eng::TweenManager& tweens = runtime().tweens();
    goods->rotateTween.kill();
    goods->scaleTween.kill();
    goods->rotateTween = tweens.localRotateTo(goods->node(), pose->localEuler(), kPoseSeconds);
    goods->scaleTween = tweens.scaleTo(goods->node(), pose->localScale(), kPoseSeconds);
  });
}

}  // namespace game
