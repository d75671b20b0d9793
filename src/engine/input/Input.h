#pragma once
#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as the game reads it in a frame. Positions are screen pixels, origin bottom-left.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0};
  glm::vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
};

enum class DeviceKey { Back, Home, Menu };

// The touches and device keys of the current frame. Backends (the window, the script player) report
// raw events at any time; beginFrame turns them into the frame's touches, once per frame, so the game
// always sees Began before Ended even when a finger goes down and up between two frames.
class Input {
 public:
  // ---- fed by backends
  void fingerDown(int fingerId, glm::vec2 screen);
  void fingerMove(int fingerId, glm::vec2 screen);
  void fingerUp(int fingerId);
  void fingerCancel(int fingerId);
  void keyDown(DeviceKey key);
  void keyUp(DeviceKey key);
  // Called by the runtime at the start of each frame with the frame's real time.
  void beginFrame(float unscaledDelta);

  // ---- read by the game
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* findTouch(int fingerId) const;
  bool key(DeviceKey k) const { return keys_[index(k)].held; }
  bool keyPressed(DeviceKey k) const { return keys_[index(k)].pressed; }    // went down this frame
  bool keyReleased(DeviceKey k) const { return keys_[index(k)].released; }  // went up this frame
  float keyHeldSeconds(DeviceKey k) const { return keys_[index(k)].heldSeconds; }

 private:
  static size_t index(DeviceKey k) { return static_cast<size_t>(k); }
  struct Finger {
    int id = 0;
    glm::vec2 position{0};
    glm::vec2 lastReported{0};
    bool began = false;   // Began not yet reported
    bool lifted = false;  // up received
    bool canceled = false;
  };
  struct KeyState {
    bool down = false;  // raw state
    bool held = false, pressed = false, released = false;
    bool pendingPress = false, pendingRelease = false;
    float heldSeconds = 0;
  };
  Finger* finger(int id);

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::array<KeyState, 3> keys_{};
};

}  // namespace eng
