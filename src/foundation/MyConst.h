#pragma once
#include "foundation/MyID.h"

namespace eng {
class Runtime;
}

namespace game {

// Constants shared by the draggable item kinds and the drop rules.
struct MyConst {
  MyConst() = delete;

  // Sorting order of an item while a finger holds it.
  static constexpr int DragAddSorting = 500;
  // Scale a held item grows to; the drop rules divide measured sizes by it to get the resting size.
  static constexpr float dragScale = 1.2f;
  // The outside services' identifiers, read from the content's settings each time they are asked for
  // (rarely: when a bridge starts), so nothing is kept between runtimes.
  static MyID MyGameId(eng::Runtime& rt) { return MyID::load(rt); }
};

}  // namespace game
