#pragma once
#include <glm/glm.hpp>

#include "engine/core/Event.h"

namespace game {

class Goods;

// What a catalog item kind ("_F": an ordinary item handed out by the catalog) adds to its base item:
// while the catalog is open it can be carried onto the delete tool and deleted there, and released it
// looks for a place with its own drop rule, which prefers the surfaces of furniture and the floor and
// never lets it fall to the ground line. Each kind holds one of these and calls it from its hooks.
class CatalogItem {
 public:
  virtual ~CatalogItem() = default;

  bool isReadyDel = false;  // held over the delete tool
  eng::Event<> onDel;       // raised when the item is deleted

  // Pick-up: the delete tool slides in while the catalog is open.
  void DelMouseDown(Goods& item);
  // Each frame while carried: true when the item is over the delete tool (it moves onto it and the base's
  // follow must not run).
  bool DelDragMove(Goods& item);
  // Let go: true when it was over the delete tool and now shrinks away (the base's release must not run).
  bool DelMouseUp(Goods& item);

  // The catalog items' drop rule, from a point; false when no container is found at all (the caller's
  // base rule then decides).
  static bool CatalogHitVessel(Goods& item, glm::vec2 rayOrigin);

 protected:
  // Deletion raises onDel of the catalog items on this node and below (a food lying on a toy goes too).
  virtual bool DelRaisesBelow() const { return true; }
};

}  // namespace game
