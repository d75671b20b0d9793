#pragma once
#include "audio/SoundType.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "foundation/GameEvents.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

// A cupboard whose inside holds things (a fridge's shelves, a wardrobe's hangers): a tap opens or
// shuts it with its sound. "Closed" shows only while shut; "Opened" stays active so that what stands
// inside keeps its place, but its picture is drawn, its items can be picked and its shelves take items
// only while open.
class OpenCloseShelf_Coll : public eng::Component {
  ENG_COMPONENT(OpenCloseShelf_Coll, eng::Component)

 public:
  eng::Ref<eng::Node> opened_Obj;  // the descendant "Opened" when not set
  eng::Ref<eng::Node> closed_Obj;  // the descendant "Closed" when not set
  SoundType openShifSound = SoundType::none;
  SoundType closeShifSound = SoundType::none;
  bool isOpened = false;
  BoolEvent onOpenCloseShelf;  // the new state, after every change but the one at start

  void Toggle();
  void ChangeState(bool open);

  static void describe(eng::FieldTable<OpenCloseShelf_Coll>& t);

 protected:
  void onStart() override;

 private:
  void Show(bool open);
};

}  // namespace game
