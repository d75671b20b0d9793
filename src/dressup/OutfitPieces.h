#pragma once
#include <array>
#include <string>

#include "dressup/BodyEnum.h"
#include "engine/core/Ref.h"

namespace eng {
class Node;
class Runtime;
class SpriteRenderer;
}  // namespace eng

namespace game {

class SetClothes;

// The six body-piece sprites of a character or a mannequin (its descendants named like BodyEnum),
// found once, and the shared rule that draws an outfit on them from the clothes layout.
class OutfitPieces {
 public:
  explicit OutfitPieces(eng::Node& wearer);

  // Clears every piece's picture.
  void Clear();
  // Draws outfit `name`: the wearer's kind of outfit, each piece's picture and place from the layout.
  // False, with nothing drawn, when the layout has no such outfit.
  bool Draw(SetClothes& clothes, const std::string& name);
  // The layout knows the outfit (an unknown one is logged once).
  static bool Knows(eng::Runtime& rt, const std::string& name);

 private:
  eng::Runtime& rt_;
  std::array<eng::Ref<eng::SpriteRenderer>, 6> sprites_;
  std::array<eng::Ref<eng::Node>, 6> nodes_;
};

}  // namespace game
