/*
 * Makes a piece of furniture something that can be picked up, outlined and put down. Touch events
 * lead to MouseDown and MouseUp, and the start and end of editing switch dragging and raise the
 * border events that ShowBorder answers. Letting go sends the piece through RestingPoint, which
 * depends on its site type and on the active scene's ends and floor height. The outline is created
 * on first showing and coloured from the shared FurnitureOutlines.
 */
#include "furniture/catalog/CatalogPiece.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "furniture/catalog/Banshi_Furniture.h"
#include "furniture/outline/CreateTexture.h"
#include "furniture/outline/FurnitureOutlines.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(CatalogPiece)

void CatalogPiece::describe(eng::FieldTable<CatalogPiece>& t) {
  t.field("furnitureType", &CatalogPiece::furnitureType)
      .field("siteType", &CatalogPiece::siteType)
      .field("border", &CatalogPiece::border)
      .field("createTexture", &CatalogPiece::createTexture)
      .field("outline", &CatalogPiece::outline)
      .field("isEditing", &CatalogPiece::isEditing)
      .field("isPlaced", &CatalogPiece::isPlaced)
      .field("restSortingOrder", &CatalogPiece::restSortingOrder)
      .field("onShowBorder", &CatalogPiece::onShowBorder)
      .field("onHideBorder", &CatalogPiece::onHideBorder);
}

void CatalogPiece::onCreate() {
  TouchItem::onCreate();
  canMove = true;
  // Guards against subscribing twice, which would run each handler twice per touch.
  if (bound_) return;
  bound_ = true;
  MyOnTouchDown.add(*this, [this] { MouseDown(); });
  MyOnTouchUp.add(*this, [this] { MouseUp(); });
  onShowBorder.add(*this, [this] { ShowBorder(true); });
  onHideBorder.add(*this, [this] { ShowBorder(false); });
}

void CatalogPiece::onStart() {
  TouchItem::onStart();
  if (!createTexture.live()) createTexture = getComponent<CreateTexture>();
  if (CreateTexture* ct = createTexture.live()) ct->kind = furnitureType;
  Banshi_Furniture* catalog = Banshi_Furniture::Find(runtime());
  if (catalog) {
    catalog->onOpenCloseFurnitureBanshi.add(*this, [this](bool open) {
      if (open) StartPutFurniture();
    });
    catalog->onCloseFurnitureBanshiClick.add(*this, [this] { FinishedPutFurniture(); });
  }
  if (catalog && catalog->isEditingFurniture) {
    if (!isEditing) StartPutFurniture();
  } else if (!IsHeld()) {
    FinishedPutFurniture();
  }
}

void CatalogPiece::onUpdate() {
  TouchItem::onUpdate();
  // Asked anew on every update, since the colour of a look can change with time, as the pulsing
  // red does.
  if (eng::SpriteRenderer* b = border.live())
    b->color = FurnitureOutlines::Instance(runtime()).ColorOf(outline);
}

void CatalogPiece::StartPutFurniture() {
  isEditing = true;
  SetCanDrag(true);
  onShowBorder.invoke();
}

void CatalogPiece::FinishedPutFurniture() {
  isEditing = false;
  SetCanDrag(false);
  onHideBorder.invoke();
}

// The border is made the first time it is shown and then only switched on and off. Hiding a piece
// that never had one creates nothing.
void CatalogPiece::ShowBorder(bool show) {
  if (show && !border.live()) {
    if (!createTexture.live()) createTexture = getComponent<CreateTexture>();
    if (CreateTexture* ct = createTexture.live()) {
      // The kind has to be set before CreateBorder, because a border may be asked for before
      // onStart has passed it on.
      ct->kind = furnitureType;
      border = ct->CreateBorder();
    }
  }
  if (eng::SpriteRenderer* b = border.live()) {
    b->node().setActive(show);
    b->color = FurnitureOutlines::Instance(runtime()).ColorOf(outline);
  }
}

void CatalogPiece::SetOutline(OutLineMatType look) {
  outline = look;
  if (eng::SpriteRenderer* b = border.live()) b->color = FurnitureOutlines::Instance(runtime()).ColorOf(look);
}

void CatalogPiece::SetSortingOrder(int order) {
  if (auto* group = getComponent<eng::SortingGroup>()) group->sortingOrder = order;
}

// Readies a piece just pulled out of the list for dragging. Unlike StartPutFurniture it does not
// raise onShowBorder.
void CatalogPiece::OnFurnitureOutBanshi() {
  isPlaced = false;
  if (!isEditing) {
    isEditing = true;
    SetCanDrag(true);
  }
}

// While held, the piece is drawn at order 400 instead of its resting -25; MouseUp puts
// restSortingOrder back.
void CatalogPiece::MouseDown() {
  isPlaced = false;
  SetOutline(OutLineMatType::yellow);
  SetSortingOrder(kHeldSortingOrder);
}

void CatalogPiece::DragMove() { TouchItem::DragMove(); }

void CatalogPiece::MouseUp() {
  const glm::vec3 rest = RestingPoint(node().position());
  node().setPosition(rest);
  isPlaced = true;
  SetOutline(OutLineMatType::white);
  SetSortingOrder(restSortingOrder);
  // If editing ended while the piece was held, its border is hidden on release.
  if (!isEditing) onHideBorder.invoke();
}

glm::vec3 CatalogPiece::RestingPoint(glm::vec3 world) const {
  // Both ends start at the piece's own x, so without the range nodes the clamp leaves x alone.
  float lo = world.x, hi = world.x, base = 0;
  if (MyGlobal* g = MyGlobal::Existing(const_cast<CatalogPiece*>(this)->runtime())) {
    eng::Node* left = g->leftRange.live();
    eng::Node* right = g->rightDownRange.live();
    if (left && right) {
      lo = left->position().x + 0.5f;
      // Half a unit is kept free at each end: ends at 2 and 30 allow 2.5 to 29.5. The max keeps hi
      // from falling below lo on a very narrow floor, which std::clamp requires.
      hi = std::max(lo, right->position().x - 0.5f);
    }
    if (eng::Node* floor = g->ActiveScene_Tf()) base = floor->position().y;
  }
  glm::vec3 p = world;
  p.x = std::clamp(p.x, lo, hi);
  switch (siteType) {
    case FurnitureSiteType::OnGround:
    case FurnitureSiteType::InGround:
      // The band is relative to the floor's height. With the floor at 10, a piece dropped at y 4
      // is 6 below it, is held to -4.7 and rests at 5.3; one dropped inside the band stays where
      // it is.
      p.y = base + std::clamp(p.y - base, kFloorFront, kFloorBack);
      break;
    case FurnitureSiteType::FrontWall:
      p.y = base + std::clamp(p.y - base, kWallLow, kWallHigh);
      break;
    case FurnitureSiteType::Ceiling:
      // The height of the drop is ignored; only x is the player's choice.
      p.y = base + kCeilingY;
      break;
    // Other sites keep the y they were dropped at, with x still held between the ends.
    default:
      break;
  }
  return p;
}

}  // namespace game
