#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "scenes/MyDataInfo.h"

namespace eng {
class Node;
class Runtime;
}  // namespace eng

namespace game {
class Furniture;
class FurnitureSceneGlobal;
}  // namespace game

namespace savekill {

// Saves a record the way closing the catalog does: Floor1's layout is written by the floor's furniture
// registry from furniture that stands as the record says, then the whole record is saved.
class LayoutSaver {
 public:
  explicit LayoutSaver(eng::Runtime& rt);
  // Everything of `record` but Floor1's layout goes into the live record; Floor1's comes from the floor.
  void save(const game::MyDataInfo& record);

 private:
  eng::Runtime& rt_;
  game::FurnitureSceneGlobal* registry_ = nullptr;
  struct Piece {
    eng::Node* holder = nullptr;  // the furniture's parent, named as the saved path's last part
    game::Furniture* furniture = nullptr;
  };
  std::vector<std::vector<Piece>> bySlot_;  // per shelf of the saved paths, the pieces made so far
};

}  // namespace savekill
