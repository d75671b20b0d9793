#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "foundation/FoodEnum.h"
#include "foundation/ISortingOrder.h"
#include "foundation/MonoSingleton.h"
#include "foundation/MyTitleEnum.h"

namespace eng {
class BoxCollider;
struct Template;
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class Food;
class Goods;
class StackFood_FoodItem;
class Vessel;

// The shared rules of where items go: the resting place inside a container, the front-to-back order,
// what a dragged item is over (hands, the bin), body slots on release, and the respawn animation.
class HitSth : public MonoSingleton<HitSth> {
  ENG_COMPONENT(HitSth, MonoSingleton<HitSth>)

 public:
  // Distance at which a released garment goes onto a body.
  static const std::map<_MyTitleEnum, float> hitCharaVesselDis;
  static constexpr float kInsideDistance = 0.01f;   // a ray hit this close counts as "inside"
  static constexpr float kRebuildGrowDelay = 1.0f;  // a respawned item waits this long, then grows
  static constexpr float kChairDrop = 0.6f;         // a character sits this much lower on a chair

  static void describe(eng::FieldTable<HitSth>& t);

  // The placement of an item dropped at dropPos into the container: its resting place, front-to-back
  // order and depth, and (unless `ease` is Unset) its movement there. endPos gets the local end
  // position. The first form moves with the container's putInEase.
  void _HitRock(eng::BoxCollider& itemColl, glm::vec3 dropPos, Vessel& vessel, glm::vec3& endPos);
  void _HitRock(eng::BoxCollider& itemColl, glm::vec3 dropPos, Vessel& vessel, glm::vec3& endPos,
                eng::Ease ease);
  // Resting height at x (pos.x) inside a container of more than two outline points, for a drop at pos.y.
  float GreaterThan2Point(glm::vec3 pos, Vessel& vessel);
  // Front-to-back order and depth of an item resting at local height ey in the container.
  void SortingGoods(Goods& goods, float ey, Vessel& vessel);
  // The same for anything drawn as one whole (furniture): false, with only its depth set, when the
  // container is in no sorting group and so gives no order.
  bool SortingOrderFor(eng::Node& item, ISortingOrder& order, float ey, Vessel& vessel);

  // Every frame of a drag: lifts the arm of a free hand the item is over, lowers arms it left, and
  // reports that hand (or none).
  void _HitHand_OnDrag(eng::BoxCollider& itemColl, eng::Ref<eng::Node>& hand);
  // Every frame of a drag: every container of the category straight below the item is hovered.
  void _HitVessel_OnDrag(eng::BoxCollider& itemColl, _MyTitleEnum title);
  // On release: the front-most character with a willing body slot takes the item.
  bool HitCharaVessel(Goods& goods);
  // Every frame of a cup's drag: the front-most usable mouth whose point the item covers and which does
  // not refuse the item's kind; true with that mouth's node. The face does not matter here.
  bool _HitMouth_OnDrag(eng::BoxCollider& itemColl, eng::Ref<eng::Node>& mouth);
  // The enabled colliders of live items of the given kinds (in that order) that overlap the box in x and y.
  std::vector<eng::BoxCollider*> _HitSthOnDrag(eng::BoxCollider& itemColl,
                                               const std::vector<FoodEnum>& kinds);
  // The same for an area that is no item (a stream of water).
  std::vector<eng::BoxCollider*> _HitSthOnDrag(const eng::Bounds& area, const std::vector<FoodEnum>& kinds,
                                               const eng::BoxCollider* except = nullptr);

  // The reappearance of an item just put back at its start place: up 0.5, grows after 1 s, drops back.
  // Neither the item nor the container can be used meanwhile.
  void RebuildAnim(eng::BoxCollider& itemColl, Vessel* container);
  // Drops an item again from a point (a body slot let it go).
  void LastTfReInVessel(eng::Node& lastTf, glm::vec2 dropPos);

  // On release of a food: when it overlaps a partner of one of targetFood's kinds (front-most first),
  // both shrink away, what they make appears in the partner's place and both come back where they
  // started. `scale` is not used.
  bool _CompoundFood(eng::BoxCollider& food_Coll, glm::vec3 scale,
                     const std::map<FoodEnum, FoodEnum>& targetFood,
                     const std::shared_ptr<const eng::Template>& foodEffect);
  // On release of a stack piece: when it overlaps a stack target of a partner kind, it leaves its
  // picture on the stack and goes back where it started.
  bool _StackFood(StackFood_FoodItem& foodItem, const std::shared_ptr<const eng::Template>& foodEffect);

  // Every live, enabled component implementing T, in tree order.
  template <class T>
  std::vector<T*> FindAllTypes();

 private:
  eng::Routine WatchRebuild(eng::Ref<Goods> goods, eng::Ref<eng::BoxCollider> coll,
                            eng::Ref<Vessel> container);
  void HopTo(Goods& goods, float targetLocalY);
  eng::Routine WatchCompound(eng::Ref<Food> food1, eng::Ref<Food> food2, eng::TweenHandle shrink,
                             std::shared_ptr<bool> done);
};

}  // namespace game

template <class T>
std::vector<T*> game::HitSth::FindAllTypes() {
  std::vector<T*> found;
  runtime().forEachNode([&](eng::Node& n) {
    if (!n.activeInHierarchy() || n.isDestroyed()) return;
    for (auto& c : n.components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->isActiveAndEnabled()) found.push_back(t);
  });
  return found;
}
