#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/Monkey.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "input/TouchItem.h"

namespace {

// What the game saw, frame by frame: the touches, the keys held and whether it had focus.
struct PlayRecorder : eng::Component {
  ENG_COMPONENT(PlayRecorder, eng::Component)
 public:
  struct Frame {
    std::vector<eng::Touch> touches;
    std::set<eng::DeviceKey> keys;
    bool focused = true;
  };
  std::vector<Frame> frames;
  bool focused = true;
  int focusChanges = 0;

  void onApplicationFocus(bool now) override {
    focused = now;
    ++focusChanges;
  }
  void onUpdate() override {
    Frame f{runtime().input().touches(), {}, focused};
    for (auto k : {eng::DeviceKey::Back, eng::DeviceKey::Home, eng::DeviceKey::Menu})
      if (runtime().input().key(k)) f.keys.insert(k);
    frames.push_back(std::move(f));
  }
};
ENG_REGISTER_COMPONENT(PlayRecorder)

// A 1920x1080 screen seen by a camera at the origin (world (x, y) is pixel (960 + 100x, 540 + 100y))
// with one toy at world (3, 1), a box of 1x1: pixels 1210..1310 by 590..690.
struct Playroom {
  explicit Playroom(uint32_t seed) : monkey(seed) {
    rt.createScene("Main");
    auto& cam = rt.createNode("Camera");
    cam.setPosition({0, 0, -10});
    cam.addComponent<eng::Camera>().isMain = true;
    recorder = &rt.createNode("Recorder").addComponent<PlayRecorder>();
    auto& toy = rt.createNode("Toy");
    toy.setPosition({3, 1, 0});
    toy.addComponent<eng::BoxCollider>().size = {1, 1, 0.2f};
    toy.addComponent<game::TouchItem>();
  }
  void play(int frames) {
    for (int i = 0; i < frames; ++i) {
      monkey.play(rt);
      rt.step(1 / 60.f);
    }
  }

  eng::Runtime rt{{}};
  app::Monkey monkey;
  PlayRecorder* recorder = nullptr;
};

bool operator==(const PlayRecorder::Frame& a, const PlayRecorder::Frame& b) {
  auto sameTouch = [](const eng::Touch& s, const eng::Touch& t) {
    return s.fingerId == t.fingerId && s.position == t.position && s.phase == t.phase;
  };
  return std::equal(a.touches.begin(), a.touches.end(), b.touches.begin(), b.touches.end(), sameTouch) &&
         a.keys == b.keys && a.focused == b.focused;
}

TEST(Monkey, TheSeedDecidesThePlay) {
  Playroom first(7), again(7), other(8);
  for (Playroom* room : {&first, &again, &other}) room->play(3000);
  EXPECT_TRUE(first.recorder->frames == again.recorder->frames);
  EXPECT_FALSE(first.recorder->frames == other.recorder->frames);
}

// A long play uses every kind of input a child gives, and keeps to what a touch screen can do.
TEST(Monkey, PlaysLikeASmallChild) {
  Playroom room(3);
  room.play(40000);
  const auto& frames = room.recorder->frames;

  size_t mostFingers = 0;
  int began = 0, beganOnToy = 0, canceled = 0, offScreen = 0, moved = 0;
  std::set<eng::DeviceKey> keys;
  for (size_t i = 0; i < frames.size(); ++i) {
    const auto& f = frames[i];
    mostFingers = std::max(mostFingers, f.touches.size());
    keys.insert(f.keys.begin(), f.keys.end());
    for (const eng::Touch& t : f.touches) {
      EXPECT_TRUE(t.fingerId >= 0 && t.fingerId < app::Monkey::kMaxFingers) << t.fingerId;
      glm::vec2 p = t.position;
      if (p.x < 0 || p.y < 0 || p.x >= 1920 || p.y >= 1080) ++offScreen;
      if (t.phase == eng::TouchPhase::Moved) ++moved;
      if (t.phase == eng::TouchPhase::Canceled) ++canceled;
      if (t.phase != eng::TouchPhase::Began) continue;
      ++began;
      if (p.x > 1190 && p.x < 1330 && p.y > 570 && p.y < 710) ++beganOnToy;
      // Away from the game nothing touches it; coming back, fingers start afresh.
      EXPECT_TRUE(f.focused) << "a finger began while the game had no focus, frame " << i;
    }
    // Losing focus cancels every finger held at that moment.
    if (i > 0 && frames[i - 1].focused && !f.focused) {
      for (const eng::Touch& t : f.touches)
        EXPECT_TRUE(t.phase == eng::TouchPhase::Canceled || t.phase == eng::TouchPhase::Ended)
            << "finger " << t.fingerId << " still held after focus was lost, frame " << i;
    }
  }
  EXPECT_GE(mostFingers, 5u);
  EXPECT_LE(mostFingers, size_t(app::Monkey::kMaxFingers));
  EXPECT_GT(beganOnToy * 5, began * 2) << beganOnToy << " of " << began << " fingers began on the toy";
  EXPECT_GT(canceled, 0);
  EXPECT_GT(offScreen, 0);
  EXPECT_GT(moved, 0);
  EXPECT_EQ(keys.size(), 3u);
  EXPECT_GE(room.recorder->focusChanges, 2);
}

}  // namespace
