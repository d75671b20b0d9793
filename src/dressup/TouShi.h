#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/HatTypeEnum.h"
#include "foundation/TouShiType.h"
#include "items/Toys.h"

namespace eng {
class BoxCollider;
class SpriteRenderer;
}  // namespace eng

namespace game {

// Headwear: a hat, glasses, an eye mask or a face mask, worn on a character's head. It shows one picture
// lying around or held (its own sprite) and another while worn (the sprite of its child "Head"), and it
// may carry a second box collider that picks it while worn, shaped like the worn picture. Headwear is
// not respawned and never goes into the bin.
class TouShi : public Toys {
  ENG_COMPONENT(TouShi, Toys)

 public:
  TouShi();

  std::vector<TouShiType> touShiTypes{TouShiType::hat};  // the kinds this piece is
  eng::Ref<eng::BoxCollider> tou_Coll;                   // the node's second box: picks it while worn
  eng::Ref<eng::SpriteRenderer> head_SR;                 // the worn picture
  eng::Ref<eng::SpriteRenderer> hold_SR;                 // the loose or held picture

  static void describe(eng::FieldTable<TouShi>& t);

  // Worn or loose: which collider picks it and which picture shows. The head calls it when the piece is
  // put on or taken off.
  virtual void EnableColl(bool isInTou);
  void ChangeHatType(HatTypeEnum hatType);
  // Off switches both colliders off; on gives back the collider of the state it is in.
  void SetCanDrag(bool canDrag) override;
  void Reset() override;

  bool Is(TouShiType kind) const;
  // On a head container now.
  bool IsWorn() const;

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  void FindPictures();
  void TouShiDefaults();
};

}  // namespace game
