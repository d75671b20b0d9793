/*
 * Brings a released item down to the scene's floor. A downward ray finds the floor height under
 * the drop point, and the item's height above it selects a bouncing fall or a short hop. Both run
 * on the tween handles kept in the item's Goods, so a later drop can cancel them.
 */
#include "vessels/MyGroundLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyUtil.h"
#include "scenes/MyGlobal.h"
#include "vessels/ActiveScene.h"
#include "vessels/Goods.h"

namespace game {

ENG_REGISTER_COMPONENT(MyGroundLine)

void MyGroundLine::describe(eng::FieldTable<MyGroundLine>&) {}

float MyGroundLine::PointFromGround(glm::vec3 p) {
  // Goes through the hits and skips colliders of other names, since furniture may lie between the
  // point and the line.
  for (const eng::RaycastHit2D& hit : runtime().physics().raycast2DAll({p.x, p.y}, {0, -1}))
    if (hit.collider->node().name() == kGroundLineName) return hit.point.y;
  return p.y;
}

void MyGroundLine::DropDown(eng::Node& node) { DropDown(node, node.position()); }

void MyGroundLine::DropDown(eng::Node& node, glm::vec3 dropPos) {
  Goods* goods = node.getComponent<Goods>();
  if (!goods) {
    runtime().log().debug("MyGroundLine: " + node.path() + " carries no item to drop");
    return;
  }
  eng::TweenManager& tweens = runtime().tweens();
  MoveToActiveScene(node);
  goods->SetThisSortingOrder(0);
  goods->rotateTween.kill();
  goods->rotateTween = tweens.rotateTo(node, {0, 0, 0}, 0.5f);
  goods->moveY_Tween.kill();
  goods->moveX_Tween.kill();

  float ground = PointFromGround(dropPos);
  // The floor is never taken lower than this node, even where the line itself runs below it.
  if (eng::Node* lowest = MyGlobal::Instance(runtime()).rightDownRange.get())
    ground = std::max(ground, lowest->position().y);

  goods->moveX_Tween = tweens.moveXTo(node, dropPos.x, 0.2f);
  const float y = node.position().y;
  if (y > ground + 0.5f) {
    // A fall: lower items stand in front, so the depth follows the resting height.
    MyUtil::SetZ(node, ground);
    // Time grows with the square root of the height: 4 units take 1 s, and FallDown gets 0.3.
    const float d = std::sqrt(y - ground) * 0.5f;
    goods->moveY_Tween = tweens.moveYTo(node, ground, d).setEase(eng::Ease::OutBounce);
    goods->FallDown(d * 0.3f);
    return;
  }
  // A hop; an item released in front of the ground line stays at its height.
  const float rest = std::min(dropPos.y, ground);
  // With the ground at -2, a drop at -3 rises to -2.5 and rests at -3.
  MyUtil::SetZ(node, rest);
  // The item may be gone when the rise ends, so the callback holds a checked reference.
  eng::Ref<Goods> ref(goods);
  goods->moveY_Tween = tweens.moveYTo(node, dropPos.y + 0.5f, 0.2f)
                           .setEase(eng::Ease::InOutSine)
                           .onComplete([ref, rest, &tweens] {
                             Goods* g = ref.get();
                             if (!g) return;
                             g->moveY_Tween =
                                 tweens.moveYTo(g->node(), rest, 0.15f).setEase(eng::Ease::InCubic);
                           });
}

}  // namespace game
