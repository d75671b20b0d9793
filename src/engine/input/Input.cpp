#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

Input::Finger* Input::finger(int id) {
  for (auto& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

const Touch* Input::findTouch(int fingerId) const {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::fingerDown(int id, glm::vec2 screen) {
  if (Finger* f = finger(id)) {
    // A new press of a finger whose lift was not yet seen: treat as a move, the lift never happened.
    if (f->lifted || f->canceled) {
      f->lifted = f->canceled = false;
    }
    f->position = screen;
    return;
  }
  fingers_.push_back({id, screen, screen, true, false, false});
}

void Input::fingerMove(int id, glm::vec2 screen) {
  if (Finger* f = finger(id)) f->position = screen;
}

void Input::fingerUp(int id) {
  if (Finger* f = finger(id)) f->lifted = true;
}

void Input::fingerCancel(int id) {
  if (Finger* f = finger(id)) f->canceled = true;
}

void Input::keyDown(DeviceKey k) {
  KeyState& s = keys_[index(k)];
  if (!s.down) s.pendingPress = true;
  s.down = true;
}

void Input::keyUp(DeviceKey k) {
  KeyState& s = keys_[index(k)];
  if (s.down || s.pendingPress) s.pendingRelease = true;
  s.down = false;
}

void Input::beginFrame(float unscaledDelta) {
  touches_.clear();
  for (auto& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.began ? glm::vec2(0) : f.position - f.lastReported;
    if (f.began) {
      t.phase = TouchPhase::Began;
      f.began = false;  // an up in the same frame is reported next frame
    } else if (f.canceled) {
      t.phase = TouchPhase::Canceled;
    } else if (f.lifted) {
      t.phase = TouchPhase::Ended;
    } else {
      t.phase = t.deltaPosition == glm::vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    f.lastReported = f.position;
    touches_.push_back(t);
  }
  std::erase_if(fingers_, [&](const Finger& f) {
    const Touch* t = findTouch(f.id);
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
  });

  for (auto& s : keys_) {
    s.pressed = s.pendingPress;
    // A press and release between two frames shows as pressed now, released next frame.
    s.released = s.pendingRelease && !s.pendingPress;
    if (s.pressed) {
      s.held = true;
      s.heldSeconds = 0;
    } else if (s.held) {
      s.heldSeconds += unscaledDelta;
    }
    if (s.released) s.held = false;
    s.pendingPress = false;
    if (s.released) s.pendingRelease = false;
  }
}

}  // namespace eng
