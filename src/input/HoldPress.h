#pragma once

namespace game {

// A press that counts only when held: a control a small child should not work by chance (the parents'
// sound switch) fires once the same finger has stayed on it for `holdSeconds`, while it is still down.
// Lifting it sooner, or sliding it off the control, does nothing; a short tap is reported so that the
// control can show how it is used.
class HoldPress {
 public:
  static constexpr float kDefaultHoldSeconds = 2.0f;

  explicit HoldPress(float holdSeconds = kDefaultHoldSeconds) : holdSeconds_(holdSeconds) {}

  // A finger went down on the control; a second finger while one is held is ignored.
  void Press(int finger);
  // The finger is or is not over the control in this frame; once off, the press is lost for good.
  void Over(int finger, bool over);
  // Time passed with the finger still down. True once, in the frame the hold is complete.
  bool Advance(float seconds);
  // The finger lifted (or was cancelled). True when it was a short tap on the control: lifted over it
  // before the hold was complete.
  bool Release(int finger);

  bool Held() const { return finger_ >= 0; }
  int Finger() const { return finger_; }
  // 0..1 of the hold done, for a control that shows it filling.
  float Progress() const;

 private:
  float holdSeconds_;
  int finger_ = -1;     // the finger holding, -1 when none
  double held_ = 0;     // seconds it has stayed
  bool fired_ = false;  // the hold was complete during this press
};

}  // namespace game
