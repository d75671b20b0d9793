#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRaycast.h"

namespace eng {

class Canvas;

// Turns the frame's touches into pointer events (PointerHandlers.h) and keeps the canvases in their
// places. One per runtime: the first EventSystem made takes the post; the first Canvas enabled makes one
// on a persistent node "EventSystem" when none exists.
//
// Each frame, on the runtime's beforeUpdate (after input is read, before any update): every canvas is
// placed and laid out; then each touch, in the input's order, is ray cast (raycastPointer: UI first,
// then the main camera's colliders) and its finger's events are sent. Every finger has its own press,
// drag and hover. The canvases are laid out once more at the end of the frame, before drawing. The
// mouse is a finger (id 0) of the backend; nothing here hovers without a touch.
class EventSystem : public Component {
  ENG_COMPONENT(EventSystem, Component)
 public:
  float dragThreshold = 10;   // screen pixels a finger moves from its press before a drag begins
  uint32_t ignoreLayers = 0;  // nodes on these layers (bit 1 << layer) are looked through by every query

  static void describe(FieldTable<EventSystem>& t);

  // The runtime's event system, or nullptr.
  static EventSystem* current(Runtime& runtime);
  // The runtime's event system, made when there is none.
  static EventSystem& ensure(Runtime& runtime);

  // ---- queries for the game
  // Every UI element under the screen point, front first (raycastCanvases).
  std::vector<UiHit> raycastUI(glm::vec2 screen) const;
  bool isPointerOverUI(glm::vec2 screen) const { return !raycastUI(screen).empty(); }
  // Whether the finger, down in this frame, lies over a UI element (false for a finger not down).
  bool isPointerOverUI(int fingerId) const;
  // What a finger at the screen point would press.
  PointerHit raycast(glm::vec2 screen) const;
  // The state of a finger that is down, or nullptr.
  const PointerEventData* pointer(int fingerId) const;

  // ---- canvases
  // The live outermost canvases, front first: by their camera's depth (later drawn in front), then
  // sortingOrder (larger in front), then nearer the viewer, then the one enabled later.
  std::vector<Canvas*> canvases() const;
  // Places and lays out every canvas (Canvas::refresh).
  void refreshCanvases();
  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);

  // Lets every finger go as if it were cancelled: releases without clicks, ends drags, exits.
  void releaseAll();

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  struct Pointer {
    PointerEventData data;
    Ref<Node> upNode;                // takes the release
    Ref<Node> clickNode;             // takes a click when the finger is lifted over it
    std::vector<Ref<Node>> hovered;  // the nodes entered, deepest first
    bool released = false;
  };

  void claim();
  void frame();
  void press(Pointer& p, const Touch& touch);
  void move(Pointer& p, const Touch& touch, bool hover);
  void release(Pointer& p, bool canceled);
  void sendRelease(Pointer& p);
  void hover(Pointer& p, Node* over);

  // Shared: a handler may end the pointer (releaseAll) while it is being processed.
  std::map<int, std::shared_ptr<Pointer>> pointers_;
  std::vector<Ref<Canvas>> canvases_;
  ListenerToken frameListener_;
  bool madeByEnsure_ = false;  // made by ensure(), not placed by a scene
};

}  // namespace eng
