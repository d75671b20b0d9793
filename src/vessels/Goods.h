#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "foundation/GameEvents.h"
#include "foundation/ISortingOrder.h"
#include "foundation/MyTitleEnum.h"
#include "input/TouchItem.h"

namespace eng {
class Collider2D;
struct RaycastHit2D;
class Node;
class SortingGroup;
class SpriteRenderer;
}  // namespace eng

namespace game {

class HitSth;
class Vessel;

// Anything a child picks up and puts somewhere: it lives in containers, remembers where it started so
// that it can come back, and keeps its running movements by role so that a new one replaces the old.
class Goods : public TouchItem, public ISortingOrder {
  ENG_COMPONENT(Goods, TouchItem)

 public:
  Goods();

  glm::vec2 endPos{0};  // resting place inside the character panel (characters only)
  eng::TweenHandle moveY_Tween;
  eng::TweenHandle moveX_Tween;
  eng::TweenHandle move_Tween;
  eng::TweenHandle rotateTween;
  eng::TweenHandle scaleTween;
  eng::Ref<HitSth> _hitSth;
  std::vector<_MyTitleEnum> hitTitles;  // accepted container categories, later ones win inside
  std::vector<_MyTitleEnum> hitCharaTitles{_MyTitleEnum::characters_hand, _MyTitleEnum::characters_Tou};
  bool canHitCharacter = false;
  bool canRebuild = false;  // comes back at its start place after the bin
  bool canInTrash = false;
  eng::Ref<eng::SortingGroup> this_SG;
  eng::Ref<eng::SpriteRenderer> this_SR;
  std::vector<eng::Ref<eng::Collider2D>> wasInVessels;  // containers of the current drop chain
  eng::Ref<Vessel> parentVessel;
  eng::Event<> OnInTrash;
  VesselEvent onInVessel;
  VesselEvent onOutVessel;
  eng::RoutineHandle fallDown_Coro;
  eng::Event<> OnFallDown;  // the first touch-down of a fall
  glm::vec3 startPos{0};
  eng::Ref<eng::Node> startParent;
  glm::vec3 startScale{1};
  int startSortingOrder = 0;

  static void describe(eng::FieldTable<Goods>& t);

  HitSth& hitSth();

  // The sorting group's order when the node has one, else the sprite's.
  int ThisSortingOrder() const override;
  void SetThisSortingOrder(int order) override;

  // Pick-up and release hooks of the item kinds.
  virtual void MouseDown() {}
  virtual void MouseUp() {}
  // Leaves its container when picked up.
  virtual void OutVessel();
  // Back to its start scale and upright, over 0.2 s.
  virtual void OutVesselAnim();
  // The drop: the container straight below the point takes it, or it falls to the ground line.
  virtual void HitVessel(glm::vec2 rayOrigin);
  virtual void HitVessel();
  // Comes back after the bin or a combination.
  virtual void RebuildAndInVessel();
  // The kind's default configuration.
  virtual void Reset();

  void KillTweens();
  // Raises OnFallDown after `timer` seconds.
  void FallDown(float timer);
  void StopFallDown();

  // The item's size as it rests (not as carried), which containers with a size limit compare.
  glm::vec3 DropSize();
  // The container a drop ray's hit offers this item, or none: enabled, not one this drop came from,
  // large enough where it limits the size, of a category the item goes into, and not the item's own.
  Vessel* DropCandidate(const eng::RaycastHit2D& hit, glm::vec3 itemSize);

  // Characters place by their layout rectangle and sit lower on chairs; every other item is placed
  // by its box collider.
  virtual bool IsCharacterItem() const { return false; }
  virtual float CharacterHalfWidth() const { return 0; }

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  void BaseDefaults();
  eng::SortingGroup* sortingGroup() const;
  eng::SpriteRenderer* sprite() const;
  eng::Routine FallDownRoutine(float timer);
  eng::Routine DustRoutine(float delay);

  eng::RoutineHandle dust_Coro;  // the dust of the fall's first touch-down, still to rise
};

}  // namespace game
