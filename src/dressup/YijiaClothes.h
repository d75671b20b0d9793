#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "input/TouchItem.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class OutfitPieces;
class SetClothes;

// A clothes rack showing one outfit as a figure of its pieces. Touched, the whole outfit comes off as a
// preview (`DragedClothes`) under the finger; an outfit let go over the rack hangs on it again.
class YijiaClothes : public TouchItem {
  ENG_COMPONENT(YijiaClothes, TouchItem)

 public:
  eng::Ref<eng::Node> dragClothes_Obj;  // the preview last taken from it
  eng::Event<> onUndressClothes;        // its outfit was taken

  static void describe(eng::FieldTable<YijiaClothes>& t);

  void MouseDown();
  void MouseUp();

 protected:
  void onCreate() override;

 private:
  std::shared_ptr<OutfitPieces> pieces_;
};

}  // namespace game
