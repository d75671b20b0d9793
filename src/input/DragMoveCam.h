#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

class TouchItem;

// Pans the camera while its item is dragged near the left or right edge of the screen, until the
// visible edge reaches the scene's range marker.
class DragMoveCam : public eng::Component {
  ENG_COMPONENT(DragMoveCam, eng::Component)

 public:
  bool canMove = false;  // set by the item kinds on pick-up, cleared on release
  eng::Ref<TouchItem> touchItem;
  eng::Ref<eng::Node> moveCam;  // the main camera's node

  static void describe(eng::FieldTable<DragMoveCam>& t);

  // One step of edge panning; called every frame the item follows its finger.
  void MouseDrag();

 protected:
  void onCreate() override;
};

}  // namespace game
