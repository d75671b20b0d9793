/*
 * Keeps items bobbing through an endless tween on moveY_Tween. Each new item is watched by a
 * routine that waits for its move_Tween to end before StartFloat takes the current height as the
 * base. FloatObjs switches the items already inside and sets isFloat, which also decides for later
 * arrivals and for those still moving in.
 */
#include "vessels/floatVessel.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "vessels/Goods.h"

namespace game {

ENG_REGISTER_COMPONENT(floatVessel)

void floatVessel::describe(eng::FieldTable<floatVessel>& t) {
  t.field("isFloat", &floatVessel::isFloat)
      .field("FloatY", &floatVessel::FloatY)
      .field("floatDuration", &floatVessel::floatDuration)
      .method("FloatObjs", &floatVessel::FloatObjs);
}

void floatVessel::onStart() {
  Vessel::onStart();
  // onChildAdded would come too early, before the placement has started the move that the routine
  // waits for.
  onChildAddedTween.add(*this, [this](Goods* goods) {
    if (goods && isFloat) startRoutine(FloatAfterMove(eng::Ref<Goods>(goods)));
  });
}

eng::Routine floatVessel::FloatAfterMove(eng::Ref<Goods> goods) {
  while (goods.live() && goods.get()->move_Tween.isActive()) co_await eng::WaitFrames{1};
  Goods* g = goods.live();
  // Taken out meanwhile: it floats no more.
  if (!g || g->parentVessel.get() != this || !isFloat) co_return;
  StartFloat(*g);
}

void floatVessel::StartFloat(Goods& goods) {
  eng::Node& item = goods.node();
  goods.moveY_Tween.kill();
  goods.moveY_Tween = runtime()
                          .tweens()
                          .localMoveYTo(item, item.localPosition().y + FloatY, floatDuration)
                          .setEase(eng::Ease::InOutSine)
                          .setLoops(-1, eng::LoopType::Yoyo);
}

void floatVessel::FloatObjs(bool floating) {
  isFloat = floating;
  const size_t count = node().childCount();
  const size_t items = itemCount > 0 ? std::min<size_t>(size_t(itemCount), count) : 0;
  // Items are the last itemCount children: with 5 children and 3 items the loop starts at 2 and
  // skips the outline points.
  for (size_t i = count - items; i < count; ++i) {
    Goods* goods = node().child(i)->getComponent<Goods>();
    if (!goods) continue;
    if (floating) {
      StartFloat(*goods);
    } else if (goods->moveY_Tween.isActive()) {
      // Smoothly back to where the bobbing began.
      goods->moveY_Tween.playBackwards();
    }
  }
}

}  // namespace game
