#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "vessels/Vessel.h"

namespace eng {
class BoxCollider;
}  // namespace eng

namespace game {

// The bin: swallows what is dropped into it (the item slides to its inner point and shrinks away),
// opening its lid "Gaizi" while something is carried over it.
class Trash : public Vessel {
  ENG_COMPONENT(Trash, Vessel)

 public:
  static constexpr float kLidOpenY = 0.3f;

  Trash();

  eng::Ref<eng::Node> gaizi;  // the lid, the child named "Gaizi"

  static void describe(eng::FieldTable<Trash>& t);

  using Vessel::InVessel;
  void InVessel(Goods& goods, glm::vec3 dropPos) override;
  void InHitSth_Drag() override;
  void RemoveHitSth_Drag() override;

  eng::Node* Lid();

 private:
  void MoveLid(float y, float delay);
  eng::Routine WatchSwallow(eng::Ref<Goods> goods, eng::Ref<eng::BoxCollider> coll, eng::TweenHandle shrink,
                            std::shared_ptr<bool> swallowed);

  eng::TweenHandle lidTween_;
};

}  // namespace game
