#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "vessels/Goods.h"

namespace eng {
class BoxCollider;
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A piece of clothing lying about (in a floor, in a hand, on a shelf): an item showing its outfit's
// "_hold" picture. Dropped near a dressable thing it dresses it and goes back to the pool; anywhere
// else it falls like any item.
class UndressedClothes : public Goods {
  ENG_COMPONENT(UndressedClothes, Goods)

 public:
  static constexpr const char* kPoolKey = "floorClothes";

  UndressedClothes();

  std::string clothesName;
  eng::Ref<eng::BoxCollider> clothesColl;
  eng::Ref<eng::Node> target_Tf;  // the hand under the piece while dragged

  static void describe(eng::FieldTable<UndressedClothes>& t);

  // Shows outfit `name` (its "_hold" picture).
  void SetClothes(const std::string& name);
  // Takes the finger of `from`, which was just touched: the piece is held from now on, as if picked.
  void TakeFingerFrom(TouchItem& from);

  void MouseDown() override;
  void OnTouchDrag() override;
  void MouseUp() override;
  void Reset() override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onDisable() override;

 private:
  void PieceDefaults();
  // A finger handed over before the piece's first frame, and lifted before it started.
  bool handedOver_ = false;
};

}  // namespace game
