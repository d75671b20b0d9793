#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <random>
#include <vector>

#include "engine/input/Input.h"

namespace eng {
class Runtime;
}

namespace app {

struct MonkeySight;

// A small child at the screen, for long unattended runs: one to ten fingers at once that tap, press
// long, drag items (most new fingers start on a live item), pull them to the screen edges, pan, flick,
// slap the screen with the whole hand, tap floor buttons, the back control and props; device keys
// pressed and held, the game losing focus for a while, fingers cancelled, touches beyond the screen.
// It only touches: where that leads (another floor, the building) is the game's business.
// Everything comes from the seed, so a run with the same seed and game plays the same way.
class Monkey {
 public:
  static constexpr int kMaxFingers = 10;

  explicit Monkey(uint32_t seed);

  // Feeds the runtime's input with the coming frame's touches and keys (and focus changes); call once
  // before each frame.
  void play(eng::Runtime& rt);

  int fingersDown() const { return static_cast<int>(fingers_.size()); }
  bool focused() const { return !awayUntil_; }

 private:
  // One finger from down to up: still at `from`, then along to `to`, then still there, then it lifts
  // (or is cancelled). Positions shake by up to `shake` pixels, as small hands do.
  struct Finger {
    int id = 0;
    glm::vec2 from{0}, to{0};
    int still = 0, move = 0, rest = 0;
    int age = 0;
    float shake = 0;
    bool cancel = false;
  };
  struct HeldKey {
    eng::DeviceKey key;
    int64_t upAt;
  };

  void moveFingers(eng::Runtime& rt);
  void lift(eng::Runtime& rt, size_t index, bool cancel);
  void pressKeys(eng::Runtime& rt);
  void changeMood();
  void startFingers(eng::Runtime& rt);
  void slap(eng::Runtime& rt, const MonkeySight& sight);
  void loseFocus(eng::Runtime& rt);
  std::optional<int> freeId() const;
  void press(eng::Runtime& rt, Finger finger);
  Finger gestureOnItem(glm::vec2 at, const MonkeySight& sight);
  Finger gestureOnButton(glm::vec2 at);
  Finger gestureAnywhere();

  // ---- chance
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  template <class T>
  const T& pick(const std::vector<T>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng_)];
  }
  glm::vec2 onScreen() { return {between(0.f, screen_.x - 1), between(0.f, screen_.y - 1)}; }
  glm::vec2 nearEdge();
  glm::vec2 beyondScreen();
  glm::vec2 near(glm::vec2 p, float radius) {
    return p + glm::vec2(between(-radius, radius), between(-radius, radius));
  }

  std::mt19937 rng_;
  int64_t frame_ = 0;
  glm::vec2 screen_{1920, 1080};
  std::vector<Finger> fingers_;
  std::array<int64_t, kMaxFingers> freedAt_;  // the frame each finger id last lifted
  std::optional<HeldKey> key_;
  std::optional<int64_t> awayUntil_;  // the game has no focus until this frame

  // The mood: how many fingers at most, how eager new ones are, until when.
  int moodFingers_ = 1;
  double eagerness_ = 0.05;
  int64_t moodEnds_ = 0;
};

}  // namespace app
