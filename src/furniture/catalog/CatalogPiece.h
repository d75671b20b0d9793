#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "furniture/FurnitureSiteType.h"
#include "furniture/furnitureType.h"
#include "furniture/OutLineMatType.h"
#include "input/TouchItem.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

class CreateTexture;

// A piece of furniture made from the catalog: it can be picked up while the catalog is open, shows its
// outline then (white placed, yellow under a finger, pulsing red when it could not be placed), and
// is put down on its site when let go: standing on the floor band, set into it, hung on the back
// wall, or hung under the ceiling, kept inside the floor's left and right ends.
class CatalogPiece : public TouchItem {
  ENG_COMPONENT(CatalogPiece, TouchItem)

 public:
  // The floor band the pieces stand in (their node is their bottom centre) and the wall band.
  static constexpr float kFloorFront = -4.7f, kFloorBack = -2.7f;
  static constexpr float kWallLow = -1.4f, kWallHigh = 3.6f;
  static constexpr float kCeilingY = 5.0f;  // ceiling pieces hang from here (their node is their top)
  static constexpr int kHeldSortingOrder = 400;

  game::furnitureType furnitureType = game::furnitureType::bedroom_tong_01;
  FurnitureSiteType siteType = FurnitureSiteType::OnGround;
  eng::Ref<eng::SpriteRenderer> border;
  eng::Ref<CreateTexture> createTexture;
  OutLineMatType outline = OutLineMatType::white;
  bool isEditing = false;  // the catalog is open: outline shown, can be picked up
  bool isPlaced = false;   // resting on its site
  int restSortingOrder = -25;
  eng::Event<> onShowBorder;
  eng::Event<> onHideBorder;

  static void describe(eng::FieldTable<CatalogPiece>& t);

  // ---- what the catalog drives while a new piece is dragged out of it
  void OnFurnitureOutBanshi();
  void MouseDown();
  void MouseUp();
  void DragMove() override;

  // Editing starts and ends for this piece (the catalog opens and closes).
  void StartPutFurniture();
  void FinishedPutFurniture();
  void SetOutline(OutLineMatType look);

  // Where a piece of this site let go at `world` comes to rest.
  glm::vec3 RestingPoint(glm::vec3 world) const;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

 private:
  void ShowBorder(bool show);
  void SetSortingOrder(int order);
  bool bound_ = false;
};

}  // namespace game
