#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "vessels/Goods.h"

namespace eng {
class BoxCollider;
class Node;
struct Template;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class OutfitPieces;

// The outfit taken off a clothes rack, carried as a whole figure of clothes. Let go over a dressable
// thing it dresses it (what that wore falls beside it); anywhere else it becomes a loose piece, which a
// hand or a head under it takes, or which falls. Either way it goes back to the pool.
class DragedClothes : public Goods {
  ENG_COMPONENT(DragedClothes, Goods)

 public:
  static constexpr const char* kPoolKey = "DragClothes";

  std::string clothesName;
  std::shared_ptr<const eng::Template> floorClothes;  // the loose piece's template
  eng::Ref<eng::BoxCollider> clothesColl;
  eng::Ref<eng::Node> target_Tf;  // the hand under it while dragged

  static void describe(eng::FieldTable<DragedClothes>& t);

  // Shows outfit `name` and follows the finger.
  void _StartDrag(const std::string& name);
  // Where the outfit goes; runs once per drag.
  void _MouseUp();
  // Takes the finger of `from`, which was just touched.
  void TakeFingerFrom(TouchItem& from);

  void OnTouchDrag() override;
  void MouseUp() override;

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  std::shared_ptr<OutfitPieces> pieces_;
  bool handedOver_ = false;
};

}  // namespace game
