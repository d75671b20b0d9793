#include "dressup/ClothesHolder.h"

#include <algorithm>

#include "dressup/ClothesExchange.h"
#include "dressup/SetClothes.h"
#include "dressup/UndressedClothes.h"
#include "engine/scene/Node.h"
#include "input/TouchFrame.h"

namespace game {

UndressedClothes* TakeOutfitOff(TouchItem& thing, SetClothes& clothes) {
  UndressedClothes* piece = nullptr;
  if (clothes.IsDressed() && thing.FingerID >= 0) {
    piece = ClothesExchange::MakeLoosePiece(thing.runtime(), clothes.clothesName, thing.node().position());
    if (piece) {
      piece->TakeFingerFrom(thing);
      clothes.UndressClothes();
    }
  }
  // The finger is the piece's now; without a piece it is let go, and the count of held things with it.
  if (!piece && thing.FingerID >= 0) {
    TouchFrame& frame = TouchFrame::Instance(thing.runtime());
    frame.fingerCount = std::max(0, frame.fingerCount - 1);
  }
  thing.FingerID = -1;
  thing.touchOn = false;
  return piece;
}

}  // namespace game
