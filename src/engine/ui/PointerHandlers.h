#pragma once
#include "engine/ui/PointerEventData.h"

namespace eng {

// Interfaces a component inherits next to eng::Component to receive pointer events:
//   struct Lever : eng::Component, eng::PointerDownHandler, eng::DragHandler { ENG_COMPONENT(Lever,
//   eng::Component) ... };
// The event system starts at the node under the finger and climbs its ancestors; the first node with an
// enabled, active component implementing the interface takes the event, and every such component on
// that node receives it, in component order. Each finger has its own press.
//
// A press goes to the down handlers; the release of that finger goes to the up handlers found from the
// pressed spot, wherever the finger is now; a click follows when the finger is released over the same
// click handler it went down on. Enter and exit go to every node on the way between the node under the
// finger and the root whose handlers implement them, as the finger comes over or leaves them; a lifted
// finger leaves everything.

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& data) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  // The finger that went down here was lifted (or cancelled), wherever it is now.
  virtual void onPointerUp(PointerEventData& data) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  // Pressed and released over this handler, with no drag elsewhere taking the finger in between.
  virtual void onPointerClick(PointerEventData& data) = 0;
};

// A drag begins once the finger has moved the event system's drag threshold (pixels) from its press;
// onDrag follows in every frame it moves, onEndDrag at its release. When the drag belongs to another
// node than the press (a list scrolled by a finger that went down on a button in it), the pressed node
// gets its release at the drag's beginning and no click.
//
// A handler that also wants an ancestor to go on dragging (an entry of a scrolling list that watches for
// a sideways pull) forwards the calls: sendToAncestors<DragHandler>(*node().parent(), ...), see
// EventDispatch.h.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // At the press, before any movement: a gliding list stops here.
  virtual void onInitializePotentialDrag(PointerEventData& data) {}
  virtual void onBeginDrag(PointerEventData& data) {}
  virtual void onDrag(PointerEventData& data) = 0;
  virtual void onEndDrag(PointerEventData& data) {}
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& data) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& data) = 0;
};

}  // namespace eng
