#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "input/TouchItem.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class OutfitPieces;
class SetClothes;
class UndressedClothes;

// A mannequin: a figure with a character's six piece sprites that wears an outfit like a character
// (drawn from the clothes layout, without the sparkle). Touched, the outfit comes off as a loose piece
// under the finger; a loose piece let go over it dresses it.
class WardrobeClothes_CharacterLike : public TouchItem {
  ENG_COMPONENT(WardrobeClothes_CharacterLike, TouchItem)

 public:
  eng::Ref<SetClothes> setclothes;
  eng::Event<std::string> onChangeClose;      // the outfit put on, or "" when it was taken
  eng::Ref<UndressedClothes> undressClothes;  // the piece last taken from it
  bool haveClothes = false;                   // it wore an outfit when last touched

  static void describe(eng::FieldTable<WardrobeClothes_CharacterLike>& t);

  void MouseDown();
  void MouseUp();

 protected:
  void onCreate() override;

 private:
  std::shared_ptr<OutfitPieces> pieces_;
};

}  // namespace game
