#include "app/Monkey.h"

#include <algorithm>
#include <limits>

#include "app/MonkeySight.h"
#include "engine/core/Runtime.h"
#include "engine/io/Device.h"

namespace app {

namespace {

// How often, per frame, the child presses a device key and the game loses focus.
constexpr double kKeyChance = 1.0 / 700;
constexpr double kFocusLossChance = 1.0 / 5000;
// Of the gestures, how many end cancelled rather than lifted.
constexpr double kCancelChance = 0.04;

float ease(float t) { return t * t * (3 - 2 * t); }

}  // namespace

Monkey::Monkey(uint32_t seed) : rng_(seed) { freedAt_.fill(std::numeric_limits<int64_t>::min() / 2); }

void Monkey::play(eng::Runtime& rt) {
  ++frame_;
  screen_ = glm::vec2(rt.device().screenSize());
  pressKeys(rt);
  if (awayUntil_) {
    if (frame_ < *awayUntil_) return;
    awayUntil_.reset();
    rt.broadcastFocus(true);
  }
  moveFingers(rt);
  if (chance(kFocusLossChance)) {
    loseFocus(rt);
    return;
  }
  changeMood();
  startFingers(rt);
}

void Monkey::moveFingers(eng::Runtime& rt) {
  for (size_t i = 0; i < fingers_.size();) {
    Finger& f = fingers_[i];
    ++f.age;
    if (f.age > f.still + f.move + f.rest) {
      lift(rt, i, f.cancel);
      continue;
    }
    glm::vec2 p = f.to;
    if (f.age <= f.still)
      p = f.from;
    else if (f.age <= f.still + f.move)
      p = glm::mix(f.from, f.to, ease(float(f.age - f.still) / float(f.move)));
    if (f.shake > 0) p = near(p, f.shake);
    rt.input().fingerMove(f.id, p);
    ++i;
  }
}

void Monkey::lift(eng::Runtime& rt, size_t index, bool cancel) {
  int id = fingers_[index].id;
  if (cancel)
    rt.input().fingerCancel(id);
  else
    rt.input().fingerUp(id);
  freedAt_[id] = frame_;
  fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Monkey::pressKeys(eng::Runtime& rt) {
  if (key_) {
    if (frame_ < key_->upAt) return;
    rt.input().keyUp(key_->key);
    key_.reset();
    return;
  }
  if (!chance(kKeyChance)) return;
  float which = between(0.f, 1.f);
  eng::DeviceKey key = which < 0.7f    ? eng::DeviceKey::Back
                       : which < 0.85f ? eng::DeviceKey::Home
                                       : eng::DeviceKey::Menu;
  // Mostly a quick press, sometimes held for seconds; 0 frames goes down and up between two frames.
  int hold = chance(0.6) ? between(0, 4) : between(30, 300);
  rt.input().keyDown(key);
  if (hold == 0)
    rt.input().keyUp(key);
  else
    key_ = HeldKey{key, frame_ + hold};
}

void Monkey::changeMood() {
  if (frame_ < moodEnds_) return;
  moodEnds_ = frame_ + between(60, 600);
  if (chance(0.15)) {  // hands off for a while, watching
    moodFingers_ = 0;
    return;
  }
  // Mostly one or two fingers, now and then a whole hand or two.
  static constexpr std::array<double, kMaxFingers> kWeights = {40, 25, 12, 8, 5, 3, 2, 2, 2, 1};
  moodFingers_ = 1 + std::discrete_distribution<int>(kWeights.begin(), kWeights.end())(rng_);
  eagerness_ = between(0.02f, 0.2f);
}

void Monkey::startFingers(eng::Runtime& rt) {
  if (fingersDown() >= moodFingers_ || !chance(eagerness_)) return;
  MonkeySight sight = lookAround(rt);
  if (moodFingers_ >= 3 && chance(0.05)) {
    slap(rt, sight);
    return;
  }
  // Where there are toys the child mostly plays with them and only now and then leaves; where there
  // are none (the building) it soon taps a way in.
  bool toys = !sight.items.empty();
  float r = between(0.f, 1.f);
  if (toys && r < 0.6f)
    press(rt, gestureOnItem(pick(sight.items), sight));
  else if (!sight.ways.empty() && r < (toys ? 0.62f : 0.3f))
    press(rt, gestureOnButton(pick(sight.ways)));
  else if (!sight.buttons.empty() && r < (toys ? 0.72f : 0.45f))
    press(rt, gestureOnButton(pick(sight.buttons)));
  else
    press(rt, gestureAnywhere());
}

void Monkey::slap(eng::Runtime& rt, const MonkeySight& sight) {
  // The whole hand comes down at once, sometimes smearing across the screen.
  glm::vec2 centre = !sight.items.empty() && chance(0.5) ? pick(sight.items) : onScreen();
  glm::vec2 smear = chance(0.4) ? glm::vec2(between(-600.f, 600.f), between(-200.f, 200.f)) : glm::vec2(0);
  int move = smear == glm::vec2(0) ? 0 : between(5, 40);
  int count = between(3, moodFingers_);
  for (int i = 0; i < count; ++i) {
    Finger f;
    f.from = near(centre, 160);
    f.to = f.from + smear;
    f.still = between(1, 20);
    f.move = move;
    f.rest = between(0, 10);
    f.shake = 2;
    f.cancel = chance(kCancelChance);
    press(rt, f);
  }
}

void Monkey::loseFocus(eng::Runtime& rt) {
  // As the window does: every held finger is cancelled, the game hears of it, and nothing touches it
  // until it is back.
  while (!fingers_.empty()) lift(rt, fingers_.size() - 1, true);
  rt.broadcastFocus(false);
  awayUntil_ = frame_ + between(5, 300);
}

std::optional<int> Monkey::freeId() const {
  // An id is used again only once the game has seen its lift.
  for (int id = 0; id < kMaxFingers; ++id) {
    bool down = std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; });
    if (!down && frame_ >= freedAt_[id] + 2) return id;
  }
  return std::nullopt;
}

void Monkey::press(eng::Runtime& rt, Finger f) {
  std::optional<int> id = freeId();
  if (!id) return;
  f.id = *id;
  rt.input().fingerDown(f.id, f.from);
  if (f.still + f.move + f.rest == 0) {  // down and up between two frames
    rt.input().fingerUp(f.id);
    freedAt_[f.id] = frame_;
    return;
  }
  fingers_.push_back(f);
}

Monkey::Finger Monkey::gestureOnItem(glm::vec2 at, const MonkeySight& sight) {
  Finger f;
  f.from = near(at, 12);
  f.to = f.from;
  f.cancel = chance(kCancelChance);
  float r = between(0.f, 1.f);
  if (r < 0.15f) {  // tap
    f.still = between(0, 8);
  } else if (r < 0.25f) {  // long press
    f.still = between(40, 200);
    f.shake = 1.5f;
  } else {
    f.still = between(0, 15);
    f.shake = 1;
    if (r < 0.75f) {  // carried somewhere on the screen
      f.to = onScreen();
      f.move = between(10, 90);
      f.rest = between(0, 40);
    } else if (r < 0.85f) {  // into a container or the bin
      f.to = sight.spots.empty() ? onScreen() : near(pick(sight.spots), 20);
      f.move = between(15, 90);
      f.rest = between(0, 30);
    } else if (r < 0.95f) {  // held at an edge, so the floor pans along
      f.to = nearEdge();
      f.move = between(15, 60);
      f.rest = between(30, 240);
    } else {  // off the screen
      f.to = beyondScreen();
      f.move = between(10, 40);
      f.rest = between(0, 30);
    }
  }
  return f;
}

Monkey::Finger Monkey::gestureOnButton(glm::vec2 at) {
  Finger f;
  f.from = near(at, 8);
  f.to = f.from;
  f.cancel = chance(kCancelChance);
  float r = between(0.f, 1.f);
  if (r < 0.8f) {
    f.still = between(0, 8);
  } else if (r < 0.9f) {
    f.still = between(40, 150);
    f.shake = 1.5f;
  } else {  // a wiggle that may slide off the button
    f.to = near(f.from, 40);
    f.still = between(1, 10);
    f.move = between(5, 20);
  }
  return f;
}

Monkey::Finger Monkey::gestureAnywhere() {
  Finger f;
  f.from = chance(0.05) ? beyondScreen() : onScreen();
  f.to = f.from;
  f.cancel = chance(kCancelChance);
  float r = between(0.f, 1.f);
  float side = chance(0.5) ? 1.f : -1.f;
  if (r < 0.25f) {  // tap
    f.still = between(0, 8);
  } else if (r < 0.35f) {  // long press
    f.still = between(40, 200);
    f.shake = 1.5f;
  } else if (r < 0.65f) {  // pan along the floor
    f.to = f.from + glm::vec2(side * between(200.f, 1200.f), between(-100.f, 100.f));
    f.still = between(0, 10);
    f.move = between(15, 90);
    f.rest = between(0, 20);
  } else if (r < 0.8f) {  // flick: far in a few frames, lifted while still moving
    f.to = f.from + glm::vec2(side * between(300.f, 1500.f), between(-200.f, 200.f));
    f.move = between(2, 6);
  } else if (r < 0.9f) {  // to an edge and held there
    f.to = nearEdge();
    f.move = between(15, 60);
    f.rest = between(30, 200);
  } else {  // wandering about
    f.to = onScreen();
    f.move = between(30, 150);
    f.shake = 3;
  }
  return f;
}

glm::vec2 Monkey::nearEdge() {
  // Mostly the left or right edge (where the floor pans), now and then the top or bottom.
  if (chance(0.8)) {
    float x = chance(0.5) ? between(-20.f, 40.f) : between(screen_.x - 40, screen_.x + 20);
    return {x, between(0.f, screen_.y - 1)};
  }
  float y = chance(0.5) ? between(-20.f, 40.f) : between(screen_.y - 40, screen_.y + 20);
  return {between(0.f, screen_.x - 1), y};
}

glm::vec2 Monkey::beyondScreen() {
  glm::vec2 p = onScreen();
  float by = between(1.f, 300.f);
  switch (between(0, 3)) {
    case 0:
      p.x = -by;
      break;
    case 1:
      p.x = screen_.x + by;
      break;
    case 2:
      p.y = -by;
      break;
    default:
      p.y = screen_.y + by;
      break;
  }
  return p;
}

}  // namespace app
