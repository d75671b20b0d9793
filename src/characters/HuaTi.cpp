#include "characters/HuaTi.h"

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "foundation/DelayToInvoke.h"
#include "vessels/ActiveScene.h"
#include "vessels/Goods.h"
#include "vessels/MyGroundLine.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(HuaTi)

void HuaTi::describe(eng::FieldTable<HuaTi>& t) {
  t.field("fromRotateZ", &HuaTi::fromRotateZ)
      .field("toRotateZ", &HuaTi::toRotateZ)
      .field("HuaTiTime", &HuaTi::HuaTiTime)
      .method("PlayHuati", static_cast<void (HuaTi::*)(Goods*)>(&HuaTi::PlayHuati));
}

void HuaTi::PlayHuati(Goods* goods) {
  if (goods) PlayHuati(goods->node());
}

void HuaTi::SetCollidersEnabled(eng::Node& n, bool enabled) {
  // The rider's pick box (3D) and the slide's own drop area (2D).
  if (auto* box = n.getComponent<eng::BoxCollider>()) box->setEnabled(enabled);
  if (&n == &node())
    if (auto* area = n.getComponent<eng::Collider2D>()) area->setEnabled(enabled);
}

void HuaTi::PlayHuati(eng::Node& chara) {
  if (IsSliding()) Finish();  // one rider at a time
  rider_ = &chara;
  SetCollidersEnabled(chara, false);
  chara.setParent(&node(), true);

  eng::TweenManager& tweens = runtime().tweens();
  Goods* goods = chara.getComponent<Goods>();
  eng::TweenHandle tip = tweens.localRotateTo(chara, {0, 0, float(fromRotateZ)}, 0.2f);
  eng::Ref<eng::Node> ref(chara);
  eng::Ref<Goods> item(goods);
  const float to = float(toRotateZ), seconds = HuaTiTime;
  tip.onComplete([ref, item, to, seconds] {
    eng::Node* n = ref.live();
    if (!n) return;
    eng::TweenHandle down = n->runtime().tweens().localRotateTo(*n, {0, 0, to}, seconds);
    if (Goods* g = item.live()) g->rotateTween = down;
  });
  if (goods) {
    goods->rotateTween.kill();
    goods->rotateTween = tip;
  }
  tweens.restart(kTweenId);
  SetCollidersEnabled(node(), false);

  if (ride_) stopRoutine(ride_);
  ride_ = startRoutine(DelayToInvoke::DelayToInvokeDo([this] { Finish(); }, HuaTiTime));
}

void HuaTi::Finish(bool getOff) {
  eng::Node* chara = rider_.live();
  rider_.reset();
  if (ride_) stopRoutine(ride_);
  ride_ = {};
  // The rider gets off before the seat glides back up, or it would ride back up with it.
  if (chara && getOff) GetOff(*chara);
  if (chara && !getOff) SetCollidersEnabled(*chara, true);
  runtime().tweens().rewind(kTweenId);
  SetCollidersEnabled(node(), true);
}

void HuaTi::GetOff(eng::Node& chara) {
  SetCollidersEnabled(chara, true);
  // Taken off the slide meanwhile (to the character panel at a scene switch): it stays where it went.
  if (!chara.isChildOf(node())) return;
  Goods* goods = chara.getComponent<Goods>();
  if (!goods) {
    MoveToActiveScene(chara);
    MyGroundLine::Instance(runtime()).DropDown(chara);
    return;
  }
  // Off the seat (which turns it upright), then down onto the floor below with its own drop rule, so
  // that it stands in the room's floor container.
  if (Vessel* seat = goods->parentVessel.live())
    seat->GetOutVessel(*goods);
  else
    MoveToActiveScene(chara);
  goods->HitVessel();
}

void HuaTi::onDisable() {
  // The floor goes away mid-ride (the tree is being switched off: nothing moves now). The rider must
  // not stay untouchable; it is found on the seat when the floor is back.
  if (IsSliding()) Finish(false);
}

}  // namespace game
