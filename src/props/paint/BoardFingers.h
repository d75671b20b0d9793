#pragma once
#include <map>

#include "engine/core/Runtime.h"
#include "input/MoveCam.h"

namespace game {

// The fingers drawing on a board, each with what the board keeps of its stroke. While any of them is
// down the floor does not pan; the last one lifted, or the board switched off under them, gives the
// panning back. Both boards (the picture and the lines) keep their fingers this way.
template <class Stroke>
class BoardFingers {
 public:
  // A finger starts drawing: its stroke, new.
  Stroke& Down(eng::Runtime& rt, int finger) {
    MoveCam::Instance(rt).SetCanUse(false);
    Stroke& s = strokes_[finger];
    s = Stroke{};
    return s;
  }
  // The stroke of a finger drawing here, or null.
  Stroke* Find(int finger) {
    auto it = strokes_.find(finger);
    return it == strokes_.end() ? nullptr : &it->second;
  }
  // False when the finger was not drawing here.
  bool Up(eng::Runtime& rt, int finger) {
    if (strokes_.erase(finger) == 0) return false;
    if (strokes_.empty()) MoveCam::Instance(rt).SetCanUse(true);
    return true;
  }
  // Every stroke ends at once; false when none was being drawn.
  bool EndAll(eng::Runtime& rt) {
    if (strokes_.empty()) return false;
    strokes_.clear();
    MoveCam::Instance(rt).SetCanUse(true);
    return true;
  }
  bool empty() const { return strokes_.empty(); }
  int count() const { return int(strokes_.size()); }

 private:
  std::map<int, Stroke> strokes_;  // by finger
};

}  // namespace game
