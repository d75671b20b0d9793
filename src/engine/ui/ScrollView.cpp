/*
 * Moves a content rectangle under a viewport by writing its anchoredPosition, from the drag
 * handlers while a finger holds it and from onUpdate once it is let go. Both paths ask
 * offsetToCover how far the content is from covering the viewport, then resist, spring back or
 * clamp by movementType. During a drag onUpdate only measures the content's speed into velocity_,
 * which the glide and the spring use up after the release. Bounds are compared in the viewport's
 * local space, and offsets found there are added directly to anchoredPosition, which is why the
 * two must share units.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(ScrollView)

void ScrollView::describe(FieldTable<ScrollView>& t) {
  t.field("content", &ScrollView::content)
      .field("viewport", &ScrollView::viewport)
      .field("horizontal", &ScrollView::horizontal)
      .field("vertical", &ScrollView::vertical)
      .field("movementType", &ScrollView::movementType)
      .field("elasticity", &ScrollView::elasticity)
      .field("inertia", &ScrollView::inertia)
      .field("decelerationRate", &ScrollView::decelerationRate)
      .field("onValueChanged", &ScrollView::onValueChanged);
}

namespace {

constexpr float kCoverTolerance = 0.001f;  // content units; closer than this to an end counts as there
constexpr float kRestSpeed = 1;            // content units per second below which a glide stops

// How far content pulled `overshoot` past an end is shown past it: the further, the less it follows.
float rubberBand(float overshoot, float viewSize) {
  // Also avoids dividing by zero for an empty viewport.
  if (viewSize <= 0) return 0;
  // The result approaches viewSize but never reaches it: in a view of 100, an overshoot of 20
  // shows about 9.9 and one of 100 about 35.5.
  return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from current toward target that settles in about smoothTime seconds;
// velocity carries over between frames.
float springTowards(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  if ((target - current > 0) == (next > target)) {  // overshot: land on the target
    next = target;
    velocity = dt > 0 ? (next - target) / dt : 0;
  }
  return next;
}

}  // namespace

void ScrollView::onCreate() {
  if (!getComponent<RectTransform>()) node().addComponent<RectTransform>();
}

RectTransform* ScrollView::viewRect() const {
  if (RectTransform* v = viewport.live()) return v;
  return getComponent<RectTransform>();
}

ScrollView::Box ScrollView::viewBounds() const {
  RectTransform* view = viewRect();
  if (!view) return {};
  Rect r = view->rect();
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollView::Box ScrollView::contentBounds() const {
  RectTransform* view = viewRect();
  RectTransform* c = content.live();
  if (!view || !c) return {};
  // Starts inverted so that the first corner sets both ends. Taking the min and max of all four
  // corners also gives an enclosing box when the content is rotated.
  Box box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (const glm::vec3& corner : c->worldCorners()) {
    glm::vec2 p(view->node().inverseTransformPoint(corner));
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  Box v = viewBounds();
  glm::vec2 size = box.size(), center = box.center();
  for (int a = 0; a < 2; ++a) {
    float excess = v.size()[a] - size[a];
    if (excess > 0) {
      // Widens the box away from the pivot. In a view from 0 to 100, content from 0 to 60 with
      // pivot 0 has an excess of 40: the center goes from 30 to 50 and the box becomes 0 to 100,
      // so content lying at its pivot's edge needs no offset.
      center[a] -= excess * (c->pivot[a] - 0.5f);
      size[a] = v.size()[a];
    }
  }
  return {center - size * 0.5f, center + size * 0.5f};
}

glm::vec2 ScrollView::offsetToCover(glm::vec2 delta) const {
  glm::vec2 offset(0);
  if (movementType == MovementType::Unrestricted) return offset;
  Box c = contentBounds(), v = viewBounds();
  const bool axes[] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    // In a view from 0 to 100 with content from 0 to 300, a delta of 20 leaves a gap of 20 at the
    // start and gives an offset of -20; a delta of -220 puts the content's end at 80 and gives 20.
    // The box is at least as large as the view, so there is no real gap at both ends at once.
    float fromMin = v.min[a] - (c.min[a] + delta[a]);  // negative: a gap before the content
    float fromMax = v.max[a] - (c.max[a] + delta[a]);  // positive: a gap after it
    if (fromMin < -kCoverTolerance)
      offset[a] = fromMin;
    else if (fromMax > kCoverTolerance)
      offset[a] = fromMax;
  }
  return offset;
}

std::optional<glm::vec2> ScrollView::pointerInView(glm::vec2 screen, const PointerEventData& data) const {
  RectTransform* view = viewRect();
  if (!view) return std::nullopt;
  Canvas* canvas = view->canvas();
  Camera* camera = canvas ? canvas->worldCamera() : nullptr;
  // Outside a canvas, or when the canvas has no camera, the camera that saw the press is used.
  if (!camera) camera = data.pressHit.camera.live();
  if (!camera) return std::nullopt;
  return view->screenPointToLocal(screen, *camera);
}

void ScrollView::moveContentTo(glm::vec2 anchored) {
  RectTransform* c = content.live();
  if (!c) return;
  // A locked axis keeps its present value, so a move along it alone neither changes the layout nor
  // raises onValueChanged.
  if (!horizontal) anchored.x = c->anchoredPosition.x;
  if (!vertical) anchored.y = c->anchoredPosition.y;
  if (anchored == c->anchoredPosition) return;
  c->setAnchoredPosition(anchored);
  onValueChanged(normalizedPosition());
}

glm::vec2 ScrollView::normalizedPosition() const {
  Box c = contentBounds(), v = viewBounds();
  glm::vec2 out(0);
  for (int a = 0; a < 2; ++a) {
    float hidden = c.size()[a] - v.size()[a];
    // In a view from 0 to 100, content from -50 to 250 hides 200 and gives 50 / 200 = 0.25. The
    // first branch covers content that fits and keeps the division away from zero.
    out[a] = hidden <= 0 ? (v.min[a] > c.min[a] ? 1.0f : 0.0f) : (v.min[a] - c.min[a]) / hidden;
  }
  return out;
}

void ScrollView::setNormalizedPosition(glm::vec2 position) {
  RectTransform* c = content.live();
  if (!c) return;
  Box box = contentBounds(), v = viewBounds();
  glm::vec2 anchored = c->anchoredPosition;
  for (int a = 0; a < 2; ++a) {
    float hidden = box.size()[a] - v.size()[a];
    // The inverse of normalizedPosition: 0.25 with 200 hidden wants the content's start at -50,
    // and the anchor shifts by the distance from where it is now. Both axes are set, even one that
    // fingers cannot scroll, and position is not limited to 0..1.
    anchored[a] += (v.min[a] - position[a] * hidden) - box.min[a];
  }
  if (anchored == c->anchoredPosition) return;
  c->setAnchoredPosition(anchored);
  onValueChanged(normalizedPosition());
}

// ---- the finger

void ScrollView::onInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0); }

void ScrollView::onBeginDrag(PointerEventData& data) {
  RectTransform* c = content.live();
  if (!c || !isActiveAndEnabled()) return;
  auto pointer = pointerInView(data.position, data);
  if (!pointer) return;
  c->applyLayout();  // takes over a direct move of the content before measuring from it
  dragStartPointer_ = *pointer;
  dragStartContent_ = c->anchoredPosition;
  dragging_ = true;
}

void ScrollView::onDrag(PointerEventData& data) {
  RectTransform* c = content.live();
  if (!dragging_ || !c || !isActiveAndEnabled()) return;
  auto pointer = pointerInView(data.position, data);
  if (!pointer) return;
  // Measured from the start of the drag rather than summed from frame deltas, so content held back
  // at an end meets the finger again at the same spot when it returns.
  glm::vec2 position = dragStartContent_ + (*pointer - dragStartPointer_);
  glm::vec2 offset = offsetToCover(position - c->anchoredPosition);
  position += offset;
  // The offset has just put the content exactly at its end; Elastic gives part of the pull back.
  // Pulled 20 past the start of a view of 100, the offset is -20 and rubberBand returns about
  // -9.9, so the content shows 9.9 past the end.
  if (movementType == MovementType::Elastic) {
    glm::vec2 view = viewBounds().size();
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= rubberBand(offset[a], view[a]);
  }
  moveContentTo(position);
}

void ScrollView::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::onDisable() {
  dragging_ = false;
  velocity_ = glm::vec2(0);
  // Keeps the first update after enabling from measuring a speed against an old position.
  hasLastContent_ = false;
}

// ---- gliding and springing back

void ScrollView::onUpdate() {
  RectTransform* c = content.live();
  if (!c) return;
  float dt = runtime().time().unscaledDeltaTime;
  glm::vec2 offset = offsetToCover(glm::vec2(0));
  if (dt > 0 && !dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
    glm::vec2 position = c->anchoredPosition;
    const bool axes[] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
      if (!axes[a]) {
        velocity_[a] = 0;
      } else if (movementType == MovementType::Elastic && offset[a] != 0) {
        // The offset is the exact distance back to the end, so the target is the end itself. The
        // glide's velocity_ feeds the spring, which lets a fast glide run past the end before it
        // returns.
        position[a] = springTowards(position[a], position[a] + offset[a], velocity_[a], elasticity, dt);
        if (std::abs(velocity_[a]) < kRestSpeed) velocity_[a] = 0;
      } else if (inertia) {
        // The power makes the slowing independent of the frame rate: at 0.135, half a second keeps
        // about 0.37 of the speed, and two such steps keep 0.135.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[a]) < kRestSpeed) velocity_[a] = 0;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += offsetToCover(position - c->anchoredPosition);
    moveContentTo(position);
  }
  if (dragging_ && inertia && dt > 0 && hasLastContent_) {
    glm::vec2 measured = (c->anchoredPosition - lastContent_) / dt;
    // Blends over several frames to smooth out jitter: a frame of 0.02 s takes over 20% of the new
    // speed, one of 0.1 s or more all of it. A finger held still drains the speed, so a release
    // after a pause hardly glides.
    velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * 10));
  }
  // Stored after this frame's glide and outside a drag too, so that the next measurement covers
  // just the movement since this update.
  lastContent_ = c->anchoredPosition;
  hasLastContent_ = true;
}

}  // namespace eng
