/*
 * Stores tweens in reusable slots and advances them once per tick. Handles name a slot by index
 * and generation, and find turns a stale one into null. A step uses up the delay, takes the start
 * value, moves the elapsed time, writes the eased value and then runs callbacks. Values travel as
 * vec4 whatever the property, with read and write doing the conversion. Killing only marks a
 * tween; sweep frees its slot at the end of the tick, so loops and callbacks can hold indices
 * meanwhile.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

// The glm constructor takes w first, while the vec4 keeps it last.
glm::quat asQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
glm::vec4 asVec4(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

// A change of angle taken the short way, in [-180, 180].
float shortestTurn(float degrees) {
  // fmod keeps the sign and stays within one turn, so a single correction is enough: -340 becomes
  // 20.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime) {}
TweenManager::~TweenManager() = default;

// ---- making tweens

TweenHandle TweenManager::make(Property property, Node* node, glm::vec4 end, float duration, uint8_t axis) {
  // A reused slot keeps the generation sweep gave it, so handles to its former tween do not match.
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = slots_.add();
  }
  State& t = slots_[index];
  t.inUse = true;
  t.property = property;
  t.axis = axis;
  t.end = end;
  // A negative duration counts as 0, which ends a finite tween on its first step after the delay.
  t.duration = std::max(0.0f, duration);
  t.slerp = property == Property::Rotation || property == Property::LocalRotation;
  // node is what gets read and written, target is what the tween's life is bound to. setTarget may
  // change the second without touching the first.
  if (node) {
    t.node = node;
    t.target = node;
  }
  // Appending keeps creation order, so when two tweens drive the same property the later one
  // writes last and wins.
  active_.push_back(index);
  ++live_;
  return TweenHandle(this, index, t.generation);
}

// Wraps a getter and setter as a tween without a node. Until setTarget binds it, no object's
// destruction ends it.
TweenHandle TweenManager::makeCustom(std::function<glm::vec4()> get,
                                     std::function<void(const glm::vec4&)> set, glm::vec4 end, float duration,
                                     bool slerp) {
  TweenHandle h = make(Property::Custom, nullptr, end, duration);
  State& t = slots_[h.index_];
  t.get = std::move(get);
  t.set = std::move(set);
  t.slerp = slerp;
  return h;
}

TweenHandle TweenManager::moveTo(Node& n, glm::vec3 end, float d) {
  return make(Property::Position, &n, {end, 0}, d);
}
// Single-axis tweens carry their number in x of the vec4 and name the component to change in axis
// (0, 1 or 2).
TweenHandle TweenManager::moveXTo(Node& n, float x, float d) {
  return make(Property::PositionAxis, &n, {x, 0, 0, 0}, d, 0);
}
TweenHandle TweenManager::moveYTo(Node& n, float y, float d) {
  return make(Property::PositionAxis, &n, {y, 0, 0, 0}, d, 1);
}
TweenHandle TweenManager::moveZTo(Node& n, float z, float d) {
  return make(Property::PositionAxis, &n, {z, 0, 0, 0}, d, 2);
}
TweenHandle TweenManager::localMoveTo(Node& n, glm::vec3 end, float d) {
  return make(Property::LocalPosition, &n, {end, 0}, d);
}
TweenHandle TweenManager::localMoveXTo(Node& n, float x, float d) {
  return make(Property::LocalPositionAxis, &n, {x, 0, 0, 0}, d, 0);
}
TweenHandle TweenManager::localMoveYTo(Node& n, float y, float d) {
  return make(Property::LocalPositionAxis, &n, {y, 0, 0, 0}, d, 1);
}
TweenHandle TweenManager::localMoveZTo(Node& n, float z, float d) {
  return make(Property::LocalPositionAxis, &n, {z, 0, 0, 0}, d, 2);
}
TweenHandle TweenManager::rotateTo(Node& n, glm::vec3 euler, float d, RotateMode mode) {
  TweenHandle h = make(Property::Euler, &n, {euler, 0}, d);
  // Only recorded here; the turn is worked out in takeStart or doFrom, when the starting angles
  // are known.
  slots_[h.index_].shortest = mode == RotateMode::Shortest;
  return h;
}
TweenHandle TweenManager::localRotateTo(Node& n, glm::vec3 euler, float d, RotateMode mode) {
  TweenHandle h = make(Property::LocalEuler, &n, {euler, 0}, d);
  slots_[h.index_].shortest = mode == RotateMode::Shortest;
  return h;
}
// Interpolated as a quaternion by slerp, unlike rotateTo, which moves three separate angles.
TweenHandle TweenManager::rotateQuatTo(Node& n, glm::quat end, float d) {
  return make(Property::Rotation, &n, asVec4(end), d);
}
TweenHandle TweenManager::localRotateQuatTo(Node& n, glm::quat end, float d) {
  return make(Property::LocalRotation, &n, asVec4(end), d);
}
TweenHandle TweenManager::scaleTo(Node& n, glm::vec3 end, float d) {
  return make(Property::LocalScale, &n, {end, 0}, d);
}
TweenHandle TweenManager::scaleTo(Node& n, float s, float d) { return scaleTo(n, glm::vec3(s), d); }
TweenHandle TweenManager::scaleXTo(Node& n, float x, float d) {
  return make(Property::LocalScaleAxis, &n, {x, 0, 0, 0}, d, 0);
}
TweenHandle TweenManager::scaleYTo(Node& n, float y, float d) {
  return make(Property::LocalScaleAxis, &n, {y, 0, 0, 0}, d, 1);
}
TweenHandle TweenManager::scaleZTo(Node& n, float z, float d) {
  return make(Property::LocalScaleAxis, &n, {z, 0, 0, 0}, d, 2);
}

// The getter returns the constant from, so takeStart picks that up as the start value.
TweenHandle TweenManager::tweenValue(float from, float to, float duration,
                                     std::function<void(float)> onValue) {
  return makeCustom([from] { return glm::vec4(from, 0, 0, 0); },
                    [fn = std::move(onValue)](const glm::vec4& v) { fn(v.x); }, {to, 0, 0, 0}, duration,
                    false);
}

// ---- values

TweenManager::State* TweenManager::find(const TweenHandle& h) {
  // Refuses handles of another manager and empty ones, whose manager is null.
  if (h.manager_ != this || h.index_ >= slots_.size()) return nullptr;
  State& t = slots_[h.index_];
  // A killed tween counts as gone at once, although its slot is not freed until the sweep.
  return t.inUse && !t.dead && t.generation == h.generation_ ? &t : nullptr;
}

const TweenManager::State* TweenManager::find(const TweenHandle& h) const {
  return const_cast<TweenManager*>(this)->find(h);
}

bool TweenManager::targetsLive(const State& t) const {
  // read and write use the node pointer unchecked, so callers must pass this test before either.
  if (t.property != Property::Custom && !t.node.live()) return false;
  // A null target means unbound, and a target equal to the node was checked just above.
  return t.target.id().isNull() || t.target.id() == t.node.id() || t.target.live();
}

glm::vec4 TweenManager::read(const State& t) const {
  const Node* n = t.node.get();
  switch (t.property) {
    case Property::Position:
      return {n->position(), 0};
    case Property::LocalPosition:
      return {n->localPosition(), 0};
    case Property::PositionAxis:
      return {n->position()[t.axis], 0, 0, 0};
    case Property::LocalPositionAxis:
      return {n->localPosition()[t.axis], 0, 0, 0};
    case Property::Euler:
      return {n->euler(), 0};
    case Property::LocalEuler:
      return {n->localEuler(), 0};
    case Property::Rotation:
      return asVec4(n->rotation());
    case Property::LocalRotation:
      return asVec4(n->localRotation());
    case Property::LocalScale:
      return {n->localScale(), 0};
    case Property::LocalScaleAxis:
      return {n->localScale()[t.axis], 0, 0, 0};
    case Property::Custom:
      return t.get ? t.get() : glm::vec4(0);
  }
  return glm::vec4(0);
}

void TweenManager::write(State& t, const glm::vec4& v) {
  Node* n = t.node.get();
  switch (t.property) {
    case Property::Position:
      n->setPosition(glm::vec3(v));
      break;
    case Property::LocalPosition:
      n->setLocalPosition(glm::vec3(v));
      break;
    case Property::PositionAxis: {
      // The whole vector is read afresh, so the other two axes keep what other tweens or code have
      // set.
      glm::vec3 p = n->position();
      p[t.axis] = v.x;
      n->setPosition(p);
      break;
    }
    case Property::LocalPositionAxis: {
      glm::vec3 p = n->localPosition();
      p[t.axis] = v.x;
      n->setLocalPosition(p);
      break;
    }
    case Property::Euler:
      n->setEuler(glm::vec3(v));
      break;
    case Property::LocalEuler:
      n->setLocalEuler(glm::vec3(v));
      break;
    case Property::Rotation:
      n->setRotation(asQuat(v));
      break;
    case Property::LocalRotation:
      n->setLocalRotation(asQuat(v));
      break;
    case Property::LocalScale:
      n->setLocalScale(glm::vec3(v));
      break;
    case Property::LocalScaleAxis: {
      glm::vec3 s = n->localScale();
      s[t.axis] = v.x;
      n->setLocalScale(s);
      break;
    }
    case Property::Custom:
      if (t.set) t.set(v);
      break;
  }
}

// Fixes both ends of the tween. It must run once only, since it overwrites end: a second run would
// add a relative change twice.
void TweenManager::takeStart(State& t) {
  glm::vec4 current = read(t);
  t.start = current;
  if (t.relative) {
    // Rotations compose instead of adding; the change is applied on the right, so it turns about
    // the current rotation's own axes.
    t.end = t.slerp ? asVec4(asQuat(current) * asQuat(t.end)) : current + t.end;
  } else if (t.shortest && (t.property == Property::Euler || t.property == Property::LocalEuler)) {
    // Rewrites end as a nearby equivalent angle: from 350 to 10 it becomes 370. Relative tweens
    // skip this, so a relative 720 still turns twice.
    for (int a = 0; a < 3; ++a) t.end[a] = current[a] + shortestTurn(t.end[a] - current[a]);
  }
  t.started = true;
}

// Excludes the delay. Infinity keeps the elapsed >= total tests false for endless tweens.
double TweenManager::totalDuration(const State& t) const {
  return t.loops < 0 ? INFINITY : double(t.duration) * t.loops;
}

glm::vec4 TweenManager::finalValue(const State& t) const {
  // An even number of yoyo loops finishes on a return leg, so two loops end at the start value.
  bool backAtStart = t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0;
  return backAtStart ? t.start : t.end;
}

void TweenManager::applyValue(State& t) {
  float share;
  // The end is handled apart because elapsed / duration is then a whole number: two loops of 1
  // second at 2 seconds would give share 0 and show the start value.
  if (t.loops >= 0 && t.elapsed >= totalDuration(t)) {
    write(t, finalValue(t));
    return;
  }
  // Only an endless tween gets here with no duration; this avoids dividing by zero.
  if (t.duration <= 0) {
    share = 1;
  } else {
    double loops = t.elapsed / t.duration;
    int64_t loop = static_cast<int64_t>(loops);
    share = float(loops - double(loop));
    // Odd loops run in reverse: with duration 2 and elapsed 2.5 the share is 0.25, mirrored to
    // 0.75. Mirroring before easing makes the way back retrace the same curve.
    if (t.loopType == LoopType::Yoyo && (loop & 1)) share = 1 - share;
  }
  float e = ease(t.ease, share);
  // Shares of exactly 0 and 1 copy the end points, free of rounding. Others may lie outside that
  // range with overshooting curves and then extrapolate.
  glm::vec4 v;
  if (e == 0)
    v = t.start;
  else if (e == 1)
    v = t.end;
  else if (t.slerp)
    v = asVec4(glm::slerp(asQuat(t.start), asQuat(t.end), e));
  else
    v = t.start * (1 - e) + t.end * e;
  write(t, v);
}

// ---- the step

void TweenManager::tick(float delta, float unscaledDelta) {
  // Tweens made during the step (by callbacks) wait for the next one.
  const size_t count = active_.size();
  // Walks by position, as a callback that makes a tween can grow active_ and invalidate iterators.
  // Nothing is removed before the sweep below.
  for (size_t k = 0; k < count; ++k) {
    uint32_t index = active_[k];
    State& t = slots_[index];
    // A callback earlier in this same step may have killed it.
    if (t.dead) continue;
    if (!targetsLive(t)) {
      markDead(t);  // its target is gone: it dies silently, paused or not
      continue;
    }
    if (t.playing) step(index, t.unscaled ? unscaledDelta : delta);
  }
  sweep();
}

void TweenManager::step(uint32_t index, double d) {
  // The reference is still used after callbacks, so adding slots must not move existing states.
  State& t = slots_[index];
  // With a delay of 0.1 and frames of 0.04, the third frame reaches 0.12 and plays the remaining
  // 0.02.
  if (t.delayElapsed < t.delay) {
    t.delayElapsed += d;
    if (t.delayElapsed < t.delay) return;
    d = t.delayElapsed - t.delay;  // the rest of the frame plays
  }
  // Waiting until the delay is over lets the tween start from wherever the property has got to by
  // then.
  if (!t.started) takeStart(t);
  const double total = totalDuration(t);
  bool ended = false;
  bool rewound = false;
  if (t.backwards) {
    t.elapsed -= d;
    if (t.elapsed <= 0) {
      t.elapsed = 0;
      rewound = true;
    }
  } else {
    t.elapsed += d;
    if (t.elapsed >= total) {
      t.elapsed = total;
      ended = true;
    } else if (t.loops < 0 && t.duration > 0 && t.elapsed >= 2.0 * t.duration) {
      // Two durations make one full yoyo cycle, so with duration 1 an elapsed 2.25 becomes 0.25 on
      // the same leg.
      t.elapsed = std::fmod(t.elapsed, 2.0 * t.duration);  // endless: keep precision, keep the yoyo phase
    }
  }
  applyValue(t);
  // Runs after the write, so the callback sees the new value.
  if (t.onUpdate) callBack(index, &State::onUpdate);
  if (t.dead) return;
  // Tested again because the callback may have sent the tween forward; otherwise it pauses at its
  // start.
  if (rewound && t.backwards && t.elapsed <= 0) t.playing = false;
  // The update callback may have restarted or turned the tween; complete only if it is still at the end.
  if (ended && !t.backwards && !t.complete && t.elapsed >= total) doComplete(index);
}

void TweenManager::callBack(uint32_t index, std::function<void()> State::*which) {
  // Called from a moved-out copy: the callback may replace itself or kill its tween.
  State& t = slots_[index];
  // Compared afterwards so that the function is never put back into a slot that has passed to
  // another tween.
  const uint32_t generation = t.generation;
  std::function<void()> fn = std::move(t.*which);
  t.*which = nullptr;
  fn();
  // Put back unless the callback installed a successor, so a kept tween calls it again after a
  // restart.
  if (t.generation == generation && t.inUse && !t.dead && !(t.*which)) t.*which = std::move(fn);
}

void TweenManager::markDead(State& t) {
  // Repeated kills must not count twice, or live_ and deadInActive_ would drift from the list.
  if (t.dead) return;
  t.dead = true;
  t.playing = false;
  --live_;
  ++deadInActive_;
}

void TweenManager::sweep() {
  // States are freed only here, at the end of the step, so callbacks never see a slot reused under them.
  if (deadInActive_ == 0) return;
  // Cleared before the dying states are destroyed, so kills made by their destructors count
  // towards the next sweep.
  deadInActive_ = 0;
  std::vector<State> dying;
  size_t w = 0;
  for (uint32_t index : active_) {
    State& t = slots_[index];
    if (!t.dead) {
      // Survivors slide forward in order, which preserves the order of stepping.
      active_[w++] = index;
      continue;
    }
    // The new number makes old handles stale; 0 is skipped on wraparound because default handles
    // carry it.
    uint32_t generation = t.generation + 1;
    dying.push_back(std::move(t));
    t = State{};
    t.generation = generation == 0 ? 1 : generation;
    free_.push_back(index);
  }
  active_.resize(w);
  // Captured objects die last, when the lists are consistent again (their destructors may kill tweens).
}

// ---- operations

void TweenManager::doPlay(uint32_t i) {
  State& t = slots_[i];
  // A completed tween needs restart or playBackwards to move again.
  if (!t.complete) t.playing = true;
}

// tick does not step a paused tween, so its delay stands still too.
void TweenManager::doPause(uint32_t i) { slots_[i].playing = false; }

// Keeps the start and end already taken instead of reading them again, so a relative change is not
// added twice. The start value shows at once, before the delay runs again.
void TweenManager::doRestart(uint32_t i) {
  State& t = slots_[i];
  if (!targetsLive(t)) return markDead(t);
  t.delayElapsed = 0;
  t.complete = false;
  t.backwards = false;
  t.playing = true;
  t.elapsed = 0;
  if (t.started) applyValue(t);
}

void TweenManager::doRewind(uint32_t i) {
  State& t = slots_[i];
  if (!targetsLive(t)) return markDead(t);
  t.delayElapsed = 0;
  t.complete = false;
  t.backwards = false;
  t.playing = false;
  t.elapsed = 0;
  // A tween that never started has changed nothing, so there is no value to put back.
  if (t.started) applyValue(t);
}

void TweenManager::doPlayForward(uint32_t i) {
  State& t = slots_[i];
  if (t.complete) return;
  t.backwards = false;
  t.playing = true;
}

void TweenManager::doPlayBackwards(uint32_t i) {
  State& t = slots_[i];
  // A tween still in its delay has no start value to return to, so the call is ignored.
  if (!t.started) return;  // still at its start
  t.backwards = true;
  // Clearing this lets a completed but kept tween run back from its end.
  t.complete = false;
  t.playing = t.elapsed > 0;
}

void TweenManager::doComplete(uint32_t i) {
  State& t = slots_[i];
  if (t.dead || t.complete) return;
  if (!targetsLive(t)) return markDead(t);
  // Completing during the delay still needs both ends, since a relative end is not final until the
  // start is known.
  if (!t.started) takeStart(t);
  t.delayElapsed = t.delay;
  t.backwards = false;
  // An endless tween has no last loop, so it stops as if at the end of its first one.
  t.elapsed = t.loops < 0 ? double(t.duration) : totalDuration(t);
  write(t, t.loops < 0 ? t.end : finalValue(t));
  // Set before the callback, so that a restart made inside it is not overwritten afterwards.
  t.complete = true;
  t.playing = false;
  if (t.onComplete) callBack(i, &State::onComplete);
  // The callback may have restarted it; only a tween that stayed complete goes away.
  if (!t.dead && t.complete && t.autoKill) markDead(t);
}

// With complete, onComplete runs first. Even if that callback restarts the tween, it is still
// killed here, and a tween autoKill already marked is left alone.
void TweenManager::doKill(uint32_t i, bool complete) {
  const uint32_t generation = slots_[i].generation;
  if (complete) doComplete(i);
  State& t = slots_[i];
  if (t.generation == generation) markDead(t);
}

// Swaps the ends and jumps at once. A node at 5 with end value 2 goes to 2 and tweens to 5; with
// relative it goes to 7 first.
void TweenManager::doFrom(uint32_t i, bool relative) {
  State& t = slots_[i];
  // Once the ends are taken there is nothing left to turn around, which also makes a second call
  // harmless.
  if (t.started) return;
  if (!targetsLive(t)) return markDead(t);
  glm::vec4 current = read(t);
  glm::vec4 from = t.end;
  if (relative) from = t.slerp ? asVec4(asQuat(current) * asQuat(t.end)) : current + t.end;
  t.start = from;
  t.end = current;
  if (t.shortest && (t.property == Property::Euler || t.property == Property::LocalEuler))
    for (int a = 0; a < 3; ++a) t.end[a] = from[a] + shortestTurn(current[a] - from[a]);
  // Both ends are final now; with started set, takeStart will not replace them when the delay is
  // over.
  t.relative = false;
  t.started = true;
  write(t, from);
}

namespace {
// Holds only a view of the id, so the matcher must not outlive the caller's string.
auto byId(std::string_view id) {
  return [id](const auto& t) { return t.id == id; };
}
}  // namespace

// Applies op to the matching tweens that are not dead and returns how many matched, including
// those op left unchanged. It relies on op only marking tweens dead, never removing them from
// active_.
template <class Match, class Op>
int TweenManager::forEachMatching(Match&& matches, Op&& op) {
  int n = 0;
  const size_t count = active_.size();  // tweens made by callbacks on the way are not touched
  for (size_t k = 0; k < count; ++k) {
    uint32_t index = active_[k];
    if (slots_[index].dead || !matches(slots_[index])) continue;
    op(index);
    ++n;
  }
  return n;
}

int TweenManager::play(std::string_view id) {
  return forEachMatching(byId(id), [&](uint32_t i) { doPlay(i); });
}
int TweenManager::pause(std::string_view id) {
  return forEachMatching(byId(id), [&](uint32_t i) { doPause(i); });
}
int TweenManager::restart(std::string_view id) {
  return forEachMatching(byId(id), [&](uint32_t i) { doRestart(i); });
}
int TweenManager::rewind(std::string_view id) {
  return forEachMatching(byId(id), [&](uint32_t i) { doRewind(i); });
}
int TweenManager::playForward(std::string_view id) {
  return forEachMatching(byId(id), [&](uint32_t i) { doPlayForward(i); });
}
int TweenManager::playBackwards(std::string_view id) {
  return forEachMatching(byId(id), [&](uint32_t i) { doPlayBackwards(i); });
}
int TweenManager::complete(std::string_view id) {
  return forEachMatching(byId(id), [&](uint32_t i) { doComplete(i); });
}
int TweenManager::kill(std::string_view id, bool complete) {
  return forEachMatching(byId(id), [&](uint32_t i) { doKill(i, complete); });
}
// Matches the bound object or the animated node, so a tween rebound to a component is still found
// through its node. The id is copied first, because completing runs callbacks that might destroy
// the target.
int TweenManager::killTweensOf(const Object& target, bool complete) {
  ObjectId id = target.id();
  return forEachMatching([&](const State& t) { return t.target.id() == id || t.node.id() == id; },
                         [&](uint32_t i) { doKill(i, complete); });
}

// ---- handles

bool TweenHandle::isActive() const { return manager_ && manager_->find(*this); }
bool TweenHandle::isPlaying() const {
  auto* t = manager_ ? manager_->find(*this) : nullptr;
  return t && t->playing;
}
bool TweenHandle::isComplete() const {
  auto* t = manager_ ? manager_->find(*this) : nullptr;
  return t && t->complete;
}
float TweenHandle::elapsed() const {
  auto* t = manager_ ? manager_->find(*this) : nullptr;
  return t ? float(t->elapsed) : 0.0f;
}

// The one gate between handles and states: fn runs only if find accepts the handle, which is why
// the manager's do functions take a bare index without checking it.
template <class Fn>
TweenHandle TweenHandle::change(Fn&& fn) const {
  if (auto* t = manager_ ? manager_->find(*this) : nullptr) fn(*t);
  return *this;
}

TweenHandle TweenHandle::setDelay(float s) const {
  return change([&](auto& t) { t.delay = std::max(0.0f, s); });
}
TweenHandle TweenHandle::setEase(Ease e) const {
  // Resolved here, so reading the tween's ease later does not give Unset.
  return change([&](auto& t) { t.ease = e == Ease::Unset ? Ease::OutQuad : e; });
}
TweenHandle TweenHandle::setLoops(int loops, LoopType type) const {
  return change([&](auto& t) {
    // 0 becomes 1 and any negative count becomes -1, so a finite tween has at least one loop.
    t.loops = loops < 0 ? -1 : std::max(1, loops);
    t.loopType = type;
  });
}
TweenHandle TweenHandle::setId(std::string id) const {
  return change([&](auto& t) { t.id = std::move(id); });
}
TweenHandle TweenHandle::setUpdate(bool unscaled) const {
  return change([&](auto& t) { t.unscaled = unscaled; });
}
TweenHandle TweenHandle::setRelative(bool relative) const {
  return change([&](auto& t) {
    if (!t.started) t.relative = relative;  // a started tween has taken its values already
  });
}
TweenHandle TweenHandle::setAutoKill(bool autoKill) const {
  return change([&](auto& t) { t.autoKill = autoKill; });
}
// Replaces the earlier binding. If the tween animates a node, losing that node still ends it.
TweenHandle TweenHandle::setTarget(const Object& target) const {
  return change([&](auto& t) { t.target = Ref<Object>(const_cast<Object*>(&target)); });
}
// Takes effect immediately, so setRelative must come before it; delay, ease and loops may still
// follow.
TweenHandle TweenHandle::from(bool relative) const {
  return change([&](auto&) { manager_->doFrom(index_, relative); });
}
// Holds one function: a second call replaces the first.
TweenHandle TweenHandle::onUpdate(std::function<void()> fn) const {
  return change([&](auto& t) { t.onUpdate = std::move(fn); });
}
TweenHandle TweenHandle::onComplete(std::function<void()> fn) const {
  return change([&](auto& t) { t.onComplete = std::move(fn); });
}

void TweenHandle::play() const {
  change([&](auto&) { manager_->doPlay(index_); });
}
void TweenHandle::pause() const {
  change([&](auto&) { manager_->doPause(index_); });
}
void TweenHandle::restart() const {
  change([&](auto&) { manager_->doRestart(index_); });
}
void TweenHandle::rewind() const {
  change([&](auto&) { manager_->doRewind(index_); });
}
void TweenHandle::playForward() const {
  change([&](auto&) { manager_->doPlayForward(index_); });
}
void TweenHandle::playBackwards() const {
  change([&](auto&) { manager_->doPlayBackwards(index_); });
}
void TweenHandle::complete() const {
  change([&](auto&) { manager_->doComplete(index_); });
}
// Without complete the value stays where it is and onComplete is not called.
void TweenHandle::kill(bool complete) const {
  change([&](auto&) { manager_->doKill(index_, complete); });
}

}  // namespace eng
