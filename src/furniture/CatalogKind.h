#pragma once
#include <glm/glm.hpp>

#include "furniture/CatalogItem.h"
#include "vessels/Goods.h"

namespace game {

// The catalog version of an item kind: the base item in every way, except that while the catalog is
// open it can be deleted on the delete tool, it lands by the catalog items' drop rule, and thrown into
// the bin it is gone for good. `Base` is the item kind (Food, Cup, TouShi...).
template <class Base>
class CatalogKind : public Base, public CatalogItem {
 public:
  CatalogKind() { this->canRebuild = false; }

  void DragMove() override {
    if (DelDragMove(*this)) return;
    Base::DragMove();
  }
  void MouseDown() override {
    DelMouseDown(*this);
    Base::MouseDown();
  }
  void MouseUp() override {
    if (DelMouseUp(*this)) return;
    Base::MouseUp();
  }
  using Goods::HitVessel;
  void HitVessel(glm::vec2 rayOrigin) override {
    if (!CatalogHitVessel(*this, rayOrigin)) Base::HitVessel(rayOrigin);
  }
  void Reset() override {
    Base::Reset();
    this->canRebuild = false;
  }
};

}  // namespace game
