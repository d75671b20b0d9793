// The food side of HitSth: combining two foods into a third, and stacking pieces on a stack target.
#include <algorithm>
#include <memory>

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resource/Resources.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyUtil.h"
#include "foundation/NodePool.h"
#include "items/food/Food.h"
#include "items/food/FoodTitle.h"
#include "items/food/StackFood_FoodItem.h"
#include "items/food/StackFood_StackTarget.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"
#include "vessels/ActiveScene.h"
#include "vessels/Goods.h"
#include "vessels/HitSth.h"
#include "vessels/Trash.h"
#include "vessels/Vessel.h"

namespace game {

namespace {

// Every list front-most first (smaller z is nearer the viewer), dropping entries of colliders gone.
void SortFrontFirst(DontDestory& keeper) {
  for (auto& [kind, list] : keeper.AllFoodTitleColl) {
    std::erase_if(list, [](const eng::Ref<eng::BoxCollider>& c) { return !c.live(); });
    std::stable_sort(list.begin(), list.end(),
                     [](const eng::Ref<eng::BoxCollider>& a, const eng::Ref<eng::BoxCollider>& b) {
                       return a.get()->node().position().z < b.get()->node().position().z;
                     });
  }
}

// A partner may be chosen: not the released food itself, active, switched on, free to combine, and not
// held by another finger (it would be pulled out of that finger's hold).
bool Usable(eng::BoxCollider& c, const eng::BoxCollider& own) {
  if (&c == &own || !c.node().activeInHierarchy() || !c.enabled()) return false;
  if (Goods* g = c.node().getComponent<Goods>(); g && g->FingerID >= 0) return false;
  FoodTitle* title = c.node().getComponent<FoodTitle>();
  return title && title->canComplate;
}

// The first usable partner of one of the kinds (in the table's order) whose box meets the food's.
template <class Meets>
eng::BoxCollider* FindPartner(DontDestory& keeper, const std::map<FoodEnum, FoodEnum>& targets,
                              eng::BoxCollider& own, FoodEnum& kind, Meets meets) {
  for (const auto& [k, result] : targets) {
    auto it = keeper.AllFoodTitleColl.find(k);
    if (it == keeper.AllFoodTitleColl.end()) continue;
    for (const eng::Ref<eng::BoxCollider>& ref : it->second) {
      eng::BoxCollider* c = ref.live();
      if (c && Usable(*c, own) && meets(*c)) {
        kind = k;
        return c;
      }
    }
  }
  return nullptr;
}

// Puts what two foods made where the partner was: into the partner's container, or dropped from there.
void PlaceResult(eng::Runtime& rt, Food& made, eng::Node* parent, glm::vec3 at) {
  Vessel* vessel = parent ? parent->getComponent<Vessel>() : nullptr;
  if (vessel && !dynamic_cast<Trash*>(vessel) && vessel->isActiveAndEnabled()) {
    vessel->InVessel(made, at);
    return;
  }
  MoveToActiveScene(made.node());
  made.HitVessel(glm::vec2(at));
  (void)rt;
}

}  // namespace

bool HitSth::_CompoundFood(eng::BoxCollider& food_Coll, glm::vec3,
                           const std::map<FoodEnum, FoodEnum>& targetFood,
                           const std::shared_ptr<const eng::Template>& foodEffect) {
  eng::Runtime& rt = runtime();
  if (targetFood.empty()) {
    rt.log().debug("HitSth: 没有要合成的目标 (" + food_Coll.node().path() + " has no partner kinds)");
    return false;
  }
  Food* food1 = food_Coll.node().getComponent<Food>();
  if (!food1) return false;
  DontDestory& keeper = DontDestory::Instance(rt);
  SortFrontFirst(keeper);
  const eng::Bounds own = food_Coll.worldBounds();
  FoodEnum partnerKind = FoodEnum::other;
  eng::BoxCollider* partnerColl =
      FindPartner(keeper, targetFood, food_Coll, partnerKind,
                  [&](eng::BoxCollider& c) { return MyUtil::Intersects_IgnoreZ(own, c.worldBounds()); });
  if (!partnerColl) return false;
  Food* food2 = partnerColl->node().getComponent<Food>();
  if (!food2) return false;

  AudioManager::Instance(rt).PlaySound(SoundType::compoundFood);
  const glm::vec3 at = partnerColl->node().position();
  eng::Node* madeParent = partnerColl->node().parent();
  const glm::vec3 food2Scale = partnerColl->node().localScale();
  const int food2Order = food2->ThisSortingOrder();

  // Both ingredients are out of play until they are back at their start places.
  food_Coll.setEnabled(false);
  partnerColl->setEnabled(false);
  if (food2->parentVessel.live()) food2->OutVessel();

  eng::TweenManager& tweens = rt.tweens();
  food1->KillTweens();
  food1->move_Tween = tweens.moveTo(food1->node(), at, 0.2f);
  MyGlobal& global = MyGlobal::Instance(rt);
  if (foodEffect)
    NodePool::Instance(rt).CreateObject(NodePool::TemplateName(*foodEffect), *foodEffect, at,
                                        glm::quat(1, 0, 0, 0), global.ActiveScene_Tf());
  food2->KillTweens();
  food2->scaleTween = tweens.scaleTo(food2->node(), 0.f, 0.2f);

  eng::Ref<Food> ref1(food1), ref2(food2);
  eng::Ref<eng::Node> parentRef(madeParent);
  const FoodEnum result = targetFood.at(partnerKind);
  auto done = std::make_shared<bool>(false);
  food1->scaleTween =
      tweens.scaleTo(food1->node(), 0.f, 0.2f)
          .onComplete([&rt, ref1, ref2, parentRef, at, result, food2Scale, food2Order, done] {
            *done = true;
            MyGlobal& g = MyGlobal::Instance(rt);
            auto tpl = g.myFood.find(result);
            if (tpl != g.myFood.end() && tpl->second) {
              eng::Node* parent = parentRef.live();
              eng::Node& made = NodePool::Instance(rt).CreateObject(
                  std::string(eng::enumName(result)), *tpl->second, at - glm::vec3(0, 0, 0.01f),
                  glm::quat(1, 0, 0, 0), parent ? parent : g.ActiveScene_Tf());
              made.setLocalScale(food2Scale);
              if (Food* food = made.getComponent<Food>()) {
                food->SetThisSortingOrder(food2Order);
                PlaceResult(rt, *food, parent, at - glm::vec3(0, 0, 0.01f));
              }
            } else {
              rt.log().debug("HitSth: no food template of the kind " + std::string(eng::enumName(result)));
            }
            if (Food* f = ref1.live()) f->RebuildAndInVessel();
            if (Food* f = ref2.live()) f->RebuildAndInVessel();
          });
  // Whatever cuts the shrink short, neither ingredient may be lost.
  startRoutine(WatchCompound(ref1, ref2, food1->scaleTween, done));
  return true;
}

eng::Routine HitSth::WatchCompound(eng::Ref<Food> food1, eng::Ref<Food> food2, eng::TweenHandle shrink,
                                   std::shared_ptr<bool> done) {
  while (shrink.isActive()) co_await eng::WaitFrames{1};
  if (*done) co_return;
  if (Food* f = food1.live()) f->RebuildAndInVessel();
  if (Food* f = food2.live()) f->RebuildAndInVessel();
}

bool HitSth::_StackFood(StackFood_FoodItem& foodItem,
                        const std::shared_ptr<const eng::Template>& foodEffect) {
  eng::Runtime& rt = runtime();
  if (foodItem.compoundTarget.empty()) {
    rt.log().debug("HitSth: 没有要合成的目标 (" + foodItem.node().path() + " has no partner kinds)");
    return false;
  }
  eng::BoxCollider* box = foodItem.thisColl();
  if (!box) return false;
  DontDestory& keeper = DontDestory::Instance(rt);
  SortFrontFirst(keeper);
  // Only x and y count: a held piece is carried in front of everything, far from the target's depth.
  const eng::Bounds own = box->worldBounds();
  FoodEnum kind = FoodEnum::other;
  eng::BoxCollider* partner =
      FindPartner(keeper, foodItem.compoundTarget, *box, kind, [&](eng::BoxCollider& c) {
        return c.node().getComponent<StackFood_StackTarget>() &&
               MyUtil::Intersects_IgnoreZ(own, c.worldBounds());
      });
  if (!partner) return false;
  AudioManager::Instance(rt).PlaySound(SoundType::compoundFood);
  box->setEnabled(false);
  partner->node().getComponent<StackFood_StackTarget>()->ToStack(foodItem, foodEffect);
  return true;
}

}  // namespace game
