/*
 * Plays JSON scripts against a small scene and checks what the game saw of the input. The
 * fixture's play() parses the steps and hands them to the player, which asks the frame runner for
 * frames; each frame steps the runtime by a fixed 1/60 s, and a recorder component stores the
 * touches and the back key. The tests then compare that record, the number of frames run and the
 * files written. The scene, recorder and frame count persist between plays in one test, so tests
 * reset what they measure again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ScriptPlayer.h"
#include "engine/core/Runtime.h"
#include "engine/io/StateDump.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

namespace fs = std::filesystem;

// What the game saw of the input, frame by frame.
struct InputRecorder : eng::Component {
  ENG_COMPONENT(InputRecorder, eng::Component)
 public:
  // Each update adds one entry to both lists, even with no finger down, so an index is a frame
  // number counted from the last clear.
  std::vector<std::vector<eng::Touch>> touches;
  std::vector<float> backHeld;
  void onUpdate() override {
    touches.push_back(runtime().input().touches());
    backHeld.push_back(runtime().input().keyHeldSeconds(eng::DeviceKey::Back));
  }
};
ENG_REGISTER_COMPONENT(InputRecorder)

class FixedFrames : public app::FrameRunner {
 public:
  explicit FixedFrames(eng::Runtime& rt) : rt_(rt) {}
  bool runFrame() override {
    // The check comes before the step, so a budget of 3 runs exactly three frames and refuses the
    // fourth. A negative budget means no limit.
    if (budget >= 0 && ran >= budget) return false;
    rt_.step(1 / 60.f);
    ++ran;
    return true;
  }
  int64_t budget = -1;
  int64_t ran = 0;

 private:
  eng::Runtime& rt_;
};

// A 1920x1080 screen seen by a camera at the origin: world (x, y) is pixel (960 + 100x, 540 + 100y).
class ScriptPlayerTest : public ::testing::Test {
 protected:
  ScriptPlayerTest() {
    rt.createScene("Main");
    auto& cam = rt.createNode("Camera");
    cam.setPosition({0, 0, -10});
    cam.addComponent<eng::Camera>().isMain = true;
    recorder = &rt.createNode("Recorder").addComponent<InputRecorder>();
    auto& floor = rt.createNode("Floor1");
    auto& box = floor.addChild("Chair");
    box.setPosition({2, 1, 0});
    box.addComponent<eng::BoxCollider>().center = {0.5f, 0, 0};
    // The second child has the same name on purpose: scripts reach it as Chair[1], while plain
    // Chair finds the first.
    auto& flat = floor.addChild("Chair");
    flat.setPosition({-3, -2, 0});
    flat.addComponent<eng::BoxCollider2D>().offset = {0, 1};
    floor.addChild("Left").setPosition({-9, 0, 0});
    // A canvas in front of the main camera: one canvas unit is one pixel.
    auto& ui = rt.createNode("UI");
    auto& canvas = ui.addComponent<eng::Canvas>();
    ui.addChild("Play").addComponent<eng::RectTransform>().anchoredPosition = {300, -100};
    canvas.refresh();
    out = fs::temp_directory_path() /
          ("scriptplayer-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(out);
  }
  // The fixture is destroyed even when an assertion ends the test early, so the folder goes in
  // that case too.
  ~ScriptPlayerTest() override { fs::remove_all(out); }

  app::ScriptPlayer::Outcome play(const char* steps) {
    // The caller passes only the array of steps, which is wrapped here into the object the parser
    // expects. Errors thrown while playing pass through to the test.
    script = app::parseScript(nlohmann::json::parse(std::string(R"({"steps": )") + steps + "}"));
    app::ScriptPlayer player(script, {rt, frames, out, nullptr,
                                      [this](const std::string& under) {
                                        return eng::dumpState(rt, {under, {}});
                                      },
                                      notes});
    return player.play();
  }
  // The frames in which the game saw a touch, as (phase, x, y).
  std::vector<std::tuple<eng::TouchPhase, float, float>> seen(int finger = 0) const {
    // This list hides the member folder of the same name. Positions are rounded to hundredths of a
    // pixel so that small float errors do not upset the exact comparisons.
    std::vector<std::tuple<eng::TouchPhase, float, float>> out;
    for (auto& frame : recorder->touches)
      for (auto& t : frame)
        if (t.fingerId == finger)
          out.emplace_back(t.phase, std::round(t.position.x * 100) / 100,
                           std::round(t.position.y * 100) / 100);
    return out;
  }

  // The runtime is declared before the frame runner, which keeps a reference to it, so it is built
  // first and destroyed last.
  eng::Runtime rt{{}};
  FixedFrames frames{rt};
  InputRecorder* recorder = nullptr;
  fs::path out;
  std::ostringstream notes;
  app::Script script;
};

using P = eng::TouchPhase;

TEST_F(ScriptPlayerTest, TapsLandOnWhatThePlayerSees) {
  struct Case {
    const char* target;
    float x, y;
  };
  // The first chair is at world (2, 1) with its box centre 0.5 to the right, so its pixel is 960 +
  // 250 = 1210 by 540 + 100 = 640. Left has no collider, so its own position (-9, 0) plus the
  // offset gives (-8.5, 1), pixel (110, 640). An offset is in world units even for a screen
  // target: 1 moves the last tap by 100 pixels.
  const Case cases[] = {
      {R"({"node": "Main/Floor1/Chair"})", 1210, 640},                    // centre of the 3D box
      {R"({"node": "Main/Floor1/Chair[1]"})", 660, 440},                  // centre of the 2D box
      {R"({"node": "Main/UI/Play"})", 1260, 440},                         // centre of the UI rectangle
      {R"({"node": "Main/Floor1/Left", "offset": [0.5, 1]})", 110, 640},  // position, moved
      {R"({"node": "Main/**/Play"})", 1260, 440},                         // found at any depth
      {R"({"world": [1, -1]})", 1060, 440},
      {R"({"screen": [100, 200]})", 100, 200},
      {R"({"screen": [100, 200], "offset": [1, 0]})", 200, 200},
  };
  for (const Case& c : cases) {
    // All rows share one scene, so touches and frames left from the row before would spoil the
    // comparison.
    recorder->touches.clear();
    frames.ran = 0;
    EXPECT_EQ(play((std::string(R"([{"tap": )") + c.target + "}]").c_str()),
              app::ScriptPlayer::Outcome::Finished);
    EXPECT_EQ(seen(), (std::vector<std::tuple<P, float, float>>{{P::Began, c.x, c.y}, {P::Ended, c.x, c.y}}))
        << c.target;
    EXPECT_EQ(frames.ran, 2);
  }
}

TEST_F(ScriptPlayerTest, DragHoldsThenMovesOneStepPerFrame) {
  play(
      R"([{"drag": {"from": {"screen": [100, 100]}, "to": {"screen": [160, 100]}, "seconds": 0.05, "hold": 0.05,
                     "finger": 2}}])");
  // At 60 frames a second 0.05 s is 3 frames, so the finger rests for three, then covers 60 pixels
  // in three moves of 20. Pressing and lifting take a frame each, which makes eight.
  EXPECT_EQ(seen(2), (std::vector<std::tuple<P, float, float>>{{P::Began, 100, 100},
                                                               {P::Stationary, 100, 100},
                                                               {P::Stationary, 100, 100},
                                                               {P::Stationary, 100, 100},
                                                               {P::Moved, 120, 100},
                                                               {P::Moved, 140, 100},
                                                               {P::Moved, 160, 100},
                                                               {P::Ended, 160, 100}}));
}

TEST_F(ScriptPlayerTest, SeparateFingerStepsMakeAMultiTouch) {
  play(
      R"([{"down": {"at": {"screen": [10, 10]}, "finger": 1}}, {"down": {"at": {"screen": [50, 50]}, "finger": 2}},
           {"move": {"to": {"screen": [30, 10]}, "seconds": 0.0333, "finger": 1}},
           {"cancel": {"finger": 2}}, {"up": {"finger": 1}}])");
  // Each step here takes its own frames while the other finger rests: finger 1 is stationary as
  // finger 2 goes down and again as it is cancelled. The move of 0.0333 s is 1.998 frames, played
  // as two, hence the stops at 20 and 30.
  EXPECT_EQ(seen(1), (std::vector<std::tuple<P, float, float>>{{P::Began, 10, 10},
                                                               {P::Stationary, 10, 10},
                                                               {P::Moved, 20, 10},
                                                               {P::Moved, 30, 10},
                                                               {P::Stationary, 30, 10},
                                                               {P::Ended, 30, 10}}));
  EXPECT_EQ(
      seen(2),
      (std::vector<std::tuple<P, float, float>>{
          {P::Began, 50, 50}, {P::Stationary, 50, 50}, {P::Stationary, 50, 50}, {P::Canceled, 50, 50}}));
}

TEST_F(ScriptPlayerTest, OneMoveStepCarriesSeveralFingersTogether) {
  play(
      R"([{"down": {"at": {"screen": [10, 10]}, "finger": 1}}, {"down": {"at": {"screen": [50, 50]}, "finger": 2}},
           {"move": [{"to": {"screen": [30, 10]}, "finger": 1}, {"to": {"screen": [50, 90]}, "finger": 2}],
            "seconds": 0.0333},
           {"up": {"finger": 1}}, {"up": {"finger": 2}}])");
  EXPECT_EQ(seen(1), (std::vector<std::tuple<P, float, float>>{{P::Began, 10, 10},
                                                               {P::Stationary, 10, 10},
                                                               {P::Moved, 20, 10},
                                                               {P::Moved, 30, 10},
                                                               {P::Ended, 30, 10}}));
  // Finger 2 moves in the same two frames as finger 1, by 40 / 2 = 20 pixels each, and rests only
  // while finger 1 lifts.
  EXPECT_EQ(seen(2), (std::vector<std::tuple<P, float, float>>{{P::Began, 50, 50},
                                                               {P::Moved, 50, 70},
                                                               {P::Moved, 50, 90},
                                                               {P::Stationary, 50, 90},
                                                               {P::Ended, 50, 90}}));
}

TEST_F(ScriptPlayerTest, TimeStepsRunTheirFrames) {
  play(R"([{"wait": 1.5}])");
  // 1.5 s at 60 frames a second is 90 frames; below, a wait of 0 adds none to the 7.
  EXPECT_EQ(frames.ran, 90);
  frames.ran = 0;
  play(R"([{"frames": 7}, {"wait": 0}])");
  EXPECT_EQ(frames.ran, 7);
  frames.ran = 0;
  recorder->backHeld.clear();
  play(R"([{"key": "back", "seconds": 0.5}])");
  EXPECT_EQ(frames.ran, 32);  // the press, 30 frames held, the release
  EXPECT_EQ(recorder->backHeld[0], 0.0f);
  // The press frame reads 0, so index 30 is 30 frames of 1/60 s later. The tolerance allows for
  // float rounding.
  EXPECT_NEAR(recorder->backHeld[30], 0.5f, 1e-4);  // still down
}

TEST_F(ScriptPlayerTest, QuitAndTheFrameBudgetEndTheScript) {
  EXPECT_EQ(play(R"([{"frames": 2}, {"quit": true}, {"frames": 5}])"), app::ScriptPlayer::Outcome::Quit);
  // The quit step runs no frame itself, and the five frames after it are never reached.
  EXPECT_EQ(frames.ran, 2);
  frames.ran = 0;
  frames.budget = 3;
  // The first step uses two of the three frames and the second gets one before the runner refuses,
  // which is reported differently from a quit.
  EXPECT_EQ(play(R"([{"frames": 2}, {"frames": 5}])"), app::ScriptPlayer::Outcome::RunEnded);
  EXPECT_EQ(frames.ran, 3);
}

TEST_F(ScriptPlayerTest, MissingTargetsAndStrayFingersNameTheStep) {
  try {
    play(R"([{"frames": 1}, {"tap": {"node": "Main/Floor1/Sofa"}}])");
    ADD_FAILURE() << "tapped a missing node";
  } catch (const app::TargetNotFound& e) {
    // The message gives the step's index counted from zero and repeats the step as compact JSON,
    // so its exact spacing matters here.
    EXPECT_STREQ(e.what(), R"(steps[1] {"tap":{"node":"Main/Floor1/Sofa"}}: no node "Main/Floor1/Sofa")");
  }
  // Without a camera a world point has no pixel, and that counts as a missing target. Lifting a
  // finger below names no target, so it can still be tested afterwards.
  rt.destroy(*rt.findNode("Main/Camera"));
  EXPECT_THROW(play(R"([{"tap": {"world": [0, 0]}}])"), app::TargetNotFound);
  try {
    play(R"([{"up": {"finger": 4}}])");
    ADD_FAILURE() << "lifted a finger that was not down";
  } catch (const app::ScriptError& e) {
    EXPECT_STREQ(e.what(), R"(steps[0] {"up":{"finger":4}}: finger 4 is not down)");
  }
}

TEST_F(ScriptPlayerTest, DumpsAndScreenshotsGoToTheOutputFolder) {
  play(R"([{"dump": "sub/lamp.json", "under": "Main/Floor1"}, {"screenshot": "shot.png"}])");
  std::ifstream in(out / "sub" / "lamp.json");
  auto d = nlohmann::json::parse(in);
  // The dump holds Floor1 and its three children, with the named node first; the camera, recorder
  // and UI lie outside it. The sub folder did not exist before the step.
  ASSERT_EQ(d["nodes"].size(), 4u);
  EXPECT_EQ(d["nodes"][0]["path"], "Main/Floor1");
  EXPECT_FALSE(fs::exists(out / "shot.png"));  // nothing is drawn here
  // A screenshot that cannot be taken leaves a note and does not stop the script with an error.
  EXPECT_NE(notes.str().find("no screenshot shot.png"), std::string::npos) << notes.str();
}

}  // namespace
