/*
 * Carries an item along a path made of the vessel's first children. HowDoInVessel finds the
 * closest spot on the path and tweens the item there, ChuanSong picks the point to head for, and
 * MoveToNext chains one tween per point until the end, then raises onMoveFinished. The completion
 * callbacks first check that the item still belongs to this vessel, so taking it out ends the
 * trip.
 */
#include "vessels/ConveyorVessel.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/reflect/EventCodec.h"
#include "engine/tween/TweenManager.h"
#include "vessels/Goods.h"
#include "vessels/HitSth.h"
#include "vessels/MyHelper.h"

namespace game {

ENG_REGISTER_COMPONENT(ConveyorVessel)

void ConveyorVessel::describe(eng::FieldTable<ConveyorVessel>& t) {
  t.field("speed", &ConveyorVessel::speed)
      .field("direction", &ConveyorVessel::direction)
      .field("onMoveFinished", &ConveyorVessel::onMoveFinished);
}

int ConveyorVessel::PathPointCount() const {
  // Path points must come before other children. A pointCount of 5 with 3 children gives 3, and a
  // negative one gives 0.
  return std::min(std::max(pointCount, 0), int(node().childCount()));
}

void ConveyorVessel::HowDoInVessel(Goods& goods, glm::vec3 dropPos) {
  const int n = PathPointCount();
  if (n < 2) {
    // Nowhere to carry it: it is only sorted where it is.
    runtime().log().debug("ConveyorVessel " + node().path() + " has fewer than two path points");
    goods.hitSth().SortingGoods(goods, goods.node().position().y - node().position().y, *this);
    return;
  }
  const glm::vec2 drop{dropPos.x, dropPos.y};
  glm::vec2 nearest{MyHelper::kFar, MyHelper::kFar};
  float best = MyHelper::kFar;
  eng::Node* leftPoint = node().child(0);
  eng::Node* rightPoint = node().child(size_t(n - 1));
  for (int i = 1; i < n; ++i) {
    const glm::vec2 a(node().child(size_t(i - 1))->position());
    const glm::vec2 b(node().child(size_t(i))->position());
    const glm::vec2 p = MyHelper::pointToLineDist_Point(drop, a, b);
    const float d = glm::distance(p, drop);
    // A tie keeps the earlier segment. For points at x 0, 2 and 4 on one level line, a drop above
    // x 3 picks the second segment, so leftPoint is child 2 and rightPoint child 1.
    if (d < best) {
      best = d;
      nearest = p;
      leftPoint = node().child(size_t(i));
      rightPoint = node().child(size_t(i - 1));
    }
  }
  // Taking off the vessel's position turns the world point into a local one, which relies on the
  // vessel being unrotated and unscaled.
  const glm::vec3 here = node().position();
  const glm::vec3 target{nearest.x - here.x, nearest.y - here.y, -here.z};
  goods.hitSth().SortingGoods(goods, target.y, *this);

  eng::Ref<ConveyorVessel> self(this);
  eng::Ref<Goods> item(goods);
  eng::Ref<eng::Node> left(leftPoint), right(rightPoint);
  goods.move_Tween.kill();
  goods.move_Tween = runtime()
                         .tweens()
                         .localMoveTo(goods.node(), target, kSettleSeconds)
                         .onComplete([self, item, left, right] {
                           ConveyorVessel* c = self.live();
                           Goods* g = item.live();
                           if (c && g && g->parentVessel.get() == c)
                             c->ChuanSong(*g, left.get(), right.get());
                         });
}

void ConveyorVessel::ChuanSong(Goods& goods, eng::Node* leftPoint, eng::Node* rightPoint) {
  // Moving right means rising child indices, so the trip starts at the segment's higher end,
  // leftPoint; moving left starts at the lower end.
  eng::Node* from = direction == Direction::right ? leftPoint : rightPoint;
  int index = 0;
  for (int i = 0; i < PathPointCount(); ++i)
    if (node().child(size_t(i)) == from) index = i;
  MoveToNext(node(), goods, index);
}

void ConveyorVessel::MoveToNext(eng::Node& /*node*/, Goods& goods, int indexPoint) {
  if (indexPoint < 0 || indexPoint >= PathPointCount()) return;
  eng::Node& point = *node().child(size_t(indexPoint));
  const glm::vec3 from = goods.node().localPosition();
  // The item keeps the depth it was sorted to when it settled on the path.
  const glm::vec3 to{point.localPosition().x, point.localPosition().y, from.z};
  const float distance = glm::distance(glm::vec2(from), glm::vec2(to));
  // A distance of 3 at speed 2 takes 1.5 seconds; a speed of zero or less gives zero seconds
  // instead of dividing by it.
  const float seconds = speed > 0 ? distance / speed : 0;

  eng::Ref<ConveyorVessel> self(this);
  eng::Ref<Goods> item(goods);
  goods.move_Tween.kill();
  goods.move_Tween = runtime()
                         .tweens()
                         .localMoveTo(goods.node(), to, seconds)
                         .setEase(eng::Ease::Linear)
                         .onComplete([self, item, indexPoint] {
                           ConveyorVessel* c = self.live();
                           Goods* g = item.live();
                           if (!c || !g || g->parentVessel.get() != c) return;
                           // With four points, going right finishes after index 3 and going left
                           // after index 0.
                           const int next = indexPoint + (c->direction == Direction::right ? 1 : -1);
                           if (next >= 0 && next < c->PathPointCount())
                             c->MoveToNext(c->node(), *g, next);
                           else
                             c->onMoveFinished(g);
                         });
  StepMoved(goods, indexPoint);
}

}  // namespace game
