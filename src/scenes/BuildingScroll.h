#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A finger sliding up or down the building moves it under the fixed lift panel, from the lobby to the
// roof, the way the finger goes. The building stays still while the lift rides. Every finger scrolls,
// wherever it starts; as the drag handler of the floors' windows and buttons it also makes a slide that
// starts on one a scroll and not a tap (the window moves with the finger and would be under it still).
class BuildingScroll : public eng::Component, public eng::DragHandler {
  ENG_COMPONENT(BuildingScroll, eng::Component)

 public:
  eng::Ref<eng::Node> content;  // what moves: the building with its floors and lift
  float minY = -22;             // content y with the roof in view
  float maxY = -2.7f;           // content y with the lobby in view

  static void describe(eng::FieldTable<BuildingScroll>& t);

  // The finger's movement is read in onUpdate, for slides that start where no window is as well.
  void onDrag(eng::PointerEventData&) override {}

 protected:
  void onUpdate() override;

 private:
  int finger_ = -1;  // the finger that scrolls, -1 when none
};

}  // namespace game
