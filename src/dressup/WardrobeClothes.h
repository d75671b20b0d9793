#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "input/TouchItem.h"

namespace eng {
class SpriteRenderer;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class SetClothes;
class UndressedClothes;

// An outfit on a wardrobe hanger or a coat peg, shown as its "_jia" picture. Touched, the outfit comes
// off as a loose piece under the finger; a loose piece let go over it hangs it up again.
class WardrobeClothes : public TouchItem {
  ENG_COMPONENT(WardrobeClothes, TouchItem)

 public:
  eng::Ref<SetClothes> setclothes;
  eng::Event<std::string> onChangeClose;  // the outfit hung up, or "" when it was taken
  eng::Ref<eng::SpriteRenderer> clothes_SR;
  eng::Ref<UndressedClothes> undressClothes;  // the piece last taken from it

  static void describe(eng::FieldTable<WardrobeClothes>& t);

  void MouseDown();
  void MouseUp();

 protected:
  void onCreate() override;
};

}  // namespace game
