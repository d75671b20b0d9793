/*
 * Keeps one event system in charge of a runtime and turns its touches into press, drag, click and
 * hover calls on nodes. Each frame lays out the canvases first, then feeds every touch through
 * press, move and release, which share one Pointer record per finger. Handlers run in the middle
 * of these steps and may destroy nodes or let all fingers go, so the code looks up live references
 * and checks the released flag again after calling them. The canvas list keeps the order of
 * registration, which serves as the last tie-break when canvases are sorted.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerRaycast.h"

namespace eng {

ENG_REGISTER_COMPONENT(EventSystem)

void EventSystem::describe(FieldTable<EventSystem>& t) {
  t.field("dragThreshold", &EventSystem::dragThreshold).field("ignoreLayers", &EventSystem::ignoreLayers);
}

EventSystem* EventSystem::current(Runtime& runtime) {
  return static_cast<EventSystem*>(runtime.singletonSlot(staticType()).live());
}

EventSystem& EventSystem::ensure(Runtime& runtime) {
  if (EventSystem* events = current(runtime)) return *events;
  // One left idle while another held the post may take it over.
  if (auto* idle = runtime.findObjectOfType<EventSystem>()) {
    idle->claim();
    return *idle;
  }
  auto& made = runtime.persistentScene().addRoot("EventSystem").addComponent<EventSystem>();
  // The mark lets an EventSystem created later take the post and destroy this node instead of
  // staying idle.
  made.madeByEnsure_ = true;
  return made;
}

void EventSystem::onCreate() {
  EventSystem* holder = current(runtime());
  if (holder && holder->madeByEnsure_) {
    // A scene's own event system takes over from the one made for lack of it.
    canvases_ = holder->canvases_;
    // The slot is rewritten before the old holder is destroyed; its onDestroy then sees another
    // owner and leaves the slot alone.
    runtime().singletonSlot(staticType()) = Ref<Component>(this);
    runtime().destroy(holder->node());
  } else if (!holder)
    runtime().singletonSlot(staticType()) = Ref<Component>(this);
  else
    runtime().log().debug("a second EventSystem on \"" + node().path() + "\" stays idle");
}

void EventSystem::claim() {
  runtime().singletonSlot(staticType()) = Ref<Component>(this);
  // An idle system's onEnable returned early because it did not hold the post, so it has to run
  // again now.
  if (isActiveAndEnabled()) onEnable();
}

void EventSystem::onEnable() {
  // Both the engine and claim() can lead here; the token check keeps a second frame listener from
  // being added, which would process each touch twice.
  if (current(runtime()) != this || frameListener_) return;
  // Canvases enabled before this system took the post.
  runtime().forEachNode([&](Node& n) {
    for (Canvas* c : n.getComponents<Canvas>())
      if (c->isActiveAndEnabled()) addCanvas(*c);
  });
  frameListener_ = runtime().beforeUpdate.add(*this, [this] { frame(); });
}

void EventSystem::onDisable() {
  if (frameListener_) runtime().beforeUpdate.remove(frameListener_);
  frameListener_ = {};
  // Fingers still down get their releases, drag ends and exits now, since no later frame of this
  // system would send them. The post itself is kept; onDestroy gives it up.
  releaseAll();
}

void EventSystem::onDestroy() {
  Ref<Component>& slot = runtime().singletonSlot(staticType());
  if (slot.get() == this) slot.reset();
}

// ---- canvases

void EventSystem::addCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
    canvases_.emplace_back(&canvas);
}

void EventSystem::removeCanvas(Canvas& canvas) {
  // Entries whose canvas is gone are dropped along the way. The others keep their relative order,
  // which canvases() relies on.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c.get() == &canvas || !c.get(); });
}

std::vector<Canvas*> EventSystem::canvases() const {
  struct Entry {
    Canvas* canvas;
    float depth, z;
    size_t enabled;
  };
  std::vector<Entry> live;
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i].live();
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    Camera* cam = c->worldCamera();
    // A canvas without a camera sorts as depth 0. The list index stands for how late the canvas
    // was registered.
    live.push_back({c, cam ? cam->depth : 0.0f, c->node().position().z, i});
  }
  std::sort(live.begin(), live.end(), [](const Entry& a, const Entry& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
      return a.canvas->sortingOrder > b.canvas->sortingOrder;
    if (a.z != b.z) return a.z < b.z;
    return a.enabled > b.enabled;
  });
  std::vector<Canvas*> out;
  out.reserve(live.size());
  for (auto& e : live) out.push_back(e.canvas);
  return out;
}

void EventSystem::refreshCanvases() {
  std::vector<Ref<Canvas>> list = canvases_;  // a layout hook may enable another canvas
  for (auto& ref : list)
    if (Canvas* c = ref.live(); c && c->isActiveAndEnabled()) c->refresh();
}

// ---- queries

std::vector<UiHit> EventSystem::raycastUI(glm::vec2 screen) const {
  auto list = canvases();
  return raycastCanvases(list, screen, ignoreLayers);
}

PointerHit EventSystem::raycast(glm::vec2 screen) const {
  auto list = canvases();
  return raycastPointer(runtime(), list, screen, ignoreLayers);
}

// Answers from the hit stored by the finger's last press or move; it casts no new ray, so a canvas
// moved since then is not noticed.
bool EventSystem::isPointerOverUI(int fingerId) const {
  const PointerEventData* p = pointer(fingerId);
  return p && p->currentHit.isUi();
}

// The result points into the finger's record, so it must not be kept beyond the handling of that
// finger's release.
const PointerEventData* EventSystem::pointer(int fingerId) const {
  auto it = pointers_.find(fingerId);
  return it == pointers_.end() ? nullptr : &it->second->data;
}

// ---- the frame

void EventSystem::frame() {
  // Layout comes before the ray casts, so that touches are tested against this frame's rectangles.
  refreshCanvases();
  const std::vector<Touch> touches = runtime().input().touches();
  for (const Touch& touch : touches) {
    if (!isActiveAndEnabled()) return;  // a handler switched the system off
    auto it = pointers_.find(touch.fingerId);
    std::shared_ptr<Pointer> p = it == pointers_.end() ? nullptr : it->second;
    switch (touch.phase) {
      case TouchPhase::Began:
        if (p) {
          // A new press on an id that is still held means its end was never seen, so the old press
          // finishes as cancelled, without a click.
          release(*p, true);
          pointers_.erase(touch.fingerId);
        }
        p = std::make_shared<Pointer>();
        pointers_[touch.fingerId] = p;
        press(*p, touch);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (!p) {  // a finger already down when this system started: it presses where it is now
          p = std::make_shared<Pointer>();
          pointers_[touch.fingerId] = p;
          press(*p, touch);
        } else {
          move(*p, touch, true);
        }
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (!p) break;
        // Hover is not updated because release() exits everything right after, but the new
        // currentHit is needed there to decide on the click.
        move(*p, touch, false);  // the last movement still drags
        if (!p->released) release(*p, touch.phase == TouchPhase::Canceled);
        // A drag handler may have called releaseAll and emptied the map already, so the entry is
        // looked up again and erased only if it is still this record.
        if (auto now = pointers_.find(touch.fingerId); now != pointers_.end() && now->second == p)
          pointers_.erase(now);
        break;
    }
  }
  // Fingers the input no longer reports went away unseen.
  std::vector<int> gone;
  for (auto& [id, p] : pointers_)
    if (!runtime().input().findTouch(id)) gone.push_back(id);
  for (int id : gone) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) continue;
    auto p = it->second;
    // Taken out of the map before its handlers run; the local shared pointer keeps the record
    // alive until release() returns.
    pointers_.erase(it);
    release(*p, true);
  }
  // The callback holds a reference instead of a bare pointer, as the system may be destroyed
  // before the frame ends.
  runtime().atEndOfFrame([self = Ref<EventSystem>(this)] {
    if (EventSystem* events = self.live()) events->refreshCanvases();
  });
}

void EventSystem::press(Pointer& p, const Touch& touch) {
  PointerEventData& d = p.data;
  d.fingerId = touch.fingerId;
  d.position = d.pressPosition = touch.position;
  d.delta = glm::vec2(0);
  d.pressHit = d.currentHit = raycast(touch.position);
  d.eligibleForClick = true;
  d.dragging = false;

  // Enter events go out before the press. The node is read from the hit again afterwards, because
  // an enter handler may have destroyed it.
  hover(p, d.currentHit.node.live());
  Node* over = d.pressHit.node.live();
  if (!over || p.released) return;
  Node* down = sendToAncestors<PointerDownHandler>(*over, [&](PointerDownHandler& h) { h.onPointerDown(d); });
  if (p.released) return;
  // Click, release and drag targets are each searched upward on their own, so they can be
  // different nodes: for a button inside a draggable list, the button takes the click and the list
  // the drag.
  Node* click = findHandlerNode<PointerClickHandler>(over);
  d.pressedNode = down ? down : click;
  p.upNode = findHandlerNode<PointerUpHandler>(over);
  p.clickNode = click;
  Node* drag = findHandlerNode<DragHandler>(over);
  d.dragNode = drag;
  // Sent at the press itself, before the finger has moved, so a drag handler can prepare even if
  // no drag follows.
  if (drag) sendTo<DragHandler>(*drag, [&](DragHandler& h) { h.onInitializePotentialDrag(d); });
}

void EventSystem::move(Pointer& p, const Touch& touch, bool updateHover) {
  PointerEventData& d = p.data;
  d.position = touch.position;
  d.delta = touch.deltaPosition;
  d.currentHit = raycast(touch.position);
  if (updateHover) hover(p, d.currentHit.node.live());
  if (p.released) return;

  Node* drag = d.dragNode.live();
  if (!drag) return;
  // The distance is measured from the press, not from the last frame: with a threshold of 10, a
  // finger moving 4 pixels a frame in a straight line starts its drag on the third frame, at 12.
  if (!d.dragging && glm::length(d.position - d.pressPosition) >= dragThreshold) {
    d.dragging = true;
    // A drag taken by another node than the press (a list under a button) ends the press: no click.
    Node* pressed = d.pressedNode.live();
    if (pressed && pressed != drag) {
      sendRelease(p);
      d.pressedNode.reset();
      p.clickNode.reset();
      d.eligibleForClick = false;
    }
    sendTo<DragHandler>(*drag, [&](DragHandler& h) { h.onBeginDrag(d); });
    if (p.released) return;
  }
  // The frame that begins a drag also sends its first onDrag. A finger resting in place sends
  // none.
  if (d.dragging && d.delta != glm::vec2(0)) sendTo<DragHandler>(*drag, [&](DragHandler& h) { h.onDrag(d); });
}

void EventSystem::sendRelease(Pointer& p) {
  Node* up = p.upNode.live();
  // Cleared before the call, so the release is sent at most once: when a drag has already ended
  // the press, the later release() finds nothing to send.
  p.upNode.reset();
  if (up) sendTo<PointerUpHandler>(*up, [&](PointerUpHandler& h) { h.onPointerUp(p.data); });
}

// Sends release, click, end of drag and exits, in that order. The record's targets are cleared
// only after the handlers that may read them.
void EventSystem::release(Pointer& p, bool canceled) {
  if (p.released) return;
  p.released = true;  // from here on a handler's releaseAll leaves this pointer alone
  PointerEventData& d = p.data;
  sendRelease(p);
  Node* click = p.clickNode.live();
  Node* over = d.currentHit.node.live();
  // The lift may land on another node than the press, as long as both lead up to the same click
  // handler: pressing a button's label and lifting over its icon still clicks.
  if (!canceled && d.eligibleForClick && click && over && findHandlerNode<PointerClickHandler>(over) == click)
    sendTo<PointerClickHandler>(*click, [&](PointerClickHandler& h) { h.onPointerClick(d); });
  if (d.dragging)
    if (Node* drag = d.dragNode.live()) sendTo<DragHandler>(*drag, [&](DragHandler& h) { h.onEndDrag(d); });
  d.dragging = false;
  d.eligibleForClick = false;
  d.pressedNode.reset();
  d.dragNode.reset();
  p.clickNode.reset();
  hover(p, nullptr);  // a lifted finger leaves everything
}

void EventSystem::releaseAll() {
  // The records are moved out first, so a handler that calls releaseAll again meets an empty map
  // instead of the one being walked.
  auto all = std::move(pointers_);
  pointers_.clear();
  for (auto& [id, p] : all) release(*p, true);
}

// Compares the old and new chains of ancestors and notifies only the differences, exits before
// enters. Moving from A/B/C to A/D exits C, then B, and enters D; A hears nothing.
void EventSystem::hover(Pointer& p, Node* over) {
  std::vector<Node*> chain;
  for (Node* n = over; n; n = n->parent()) chain.push_back(n);
  std::vector<Ref<Node>> before = std::move(p.hovered);
  // Stored before any handler runs, so a release started by one of them exits from the new chain.
  p.hovered.assign(chain.begin(), chain.end());
  auto inChain = [&](Node* n) { return std::find(chain.begin(), chain.end(), n) != chain.end(); };
  for (auto& ref : before)
    if (Node* n = ref.get(); n && !inChain(n))
      sendTo<PointerExitHandler>(*n, [&](PointerExitHandler& h) { h.onPointerExit(p.data); });
  for (Node* n : chain)
    if (std::find(before.begin(), before.end(), n) == before.end())
      sendTo<PointerEnterHandler>(*n, [&](PointerEnterHandler& h) { h.onPointerEnter(p.data); });
}

}  // namespace eng
