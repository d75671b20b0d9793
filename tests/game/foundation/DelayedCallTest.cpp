/*
 * Checks when delayed calls fire, by starting them as routines and counting the calls while frames
 * are stepped by hand. Routines run either on a component of the test's scene, and then end with
 * its node's activity, or on a shared helper, where they last until done or stopped. Delays in
 * seconds are measured in game time, so the time scale stretches them.
 */
#include <gtest/gtest.h>

#include "engine/reflect/Register.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/RoutineHelper.h"
#include "foundation/RoutineUtils.h"
#include "game/foundation/GameFixture.h"

namespace {

using game::DelayToInvoke;
using game::RoutineUtils;

// A component to run routines on.
struct RoutineHost : eng::Component {
  ENG_COMPONENT(RoutineHost, eng::Component)
 public:
  std::function<void(RoutineHost&)> onFirstUpdate;

 protected:
  void onUpdate() override {
    // The field is emptied before the call, so the function runs once, and one that it sets itself
    // is kept for the next update.
    if (auto fn = std::exchange(onFirstUpdate, nullptr)) fn(*this);
  }
};
ENG_REGISTER_COMPONENT(RoutineHost)

class DelayedCallTest : public gametest::GameFixture {
 protected:
  // Can use main() here because the base constructor has already created the runtime and scene.
  RoutineHost& host = main().addRoot("Host").addComponent<RoutineHost>();
  int calls = 0;
  game::CallBack<> count = [this] { ++calls; };
};

TEST_F(DelayedCallTest, FrameDelaysCountWholeFrames) {
  struct Case {
    int frameCount;
    int framesUntilCalled;
  };
  // Zero and negative counts call back inside startRoutine, before any step.
  for (Case c : {Case{0, 0}, Case{-3, 0}, Case{1, 1}, Case{2, 2}, Case{5, 5}}) {
    SCOPED_TRACE(c.frameCount);
    calls = 0;
    host.startRoutine(DelayToInvoke::DelayToInvokeFrame(count, c.frameCount));
    for (int f = 0; f < c.framesUntilCalled; ++f) {
      EXPECT_EQ(calls, 0) << "after " << f << " frames";
      step();
    }
    EXPECT_EQ(calls, 1);
    step(3);
    EXPECT_EQ(calls, 1);  // once only
  }
}

TEST_F(DelayedCallTest, SecondsDelayFollowsGameTime) {
  host.startRoutine(DelayToInvoke::DelayToInvokeDo(count, 0.5f));
  stepSeconds(0.45);
  EXPECT_EQ(calls, 0);
  stepSeconds(0.1);
  EXPECT_EQ(calls, 1);

  rt().time().timeScale = 0.5f;  // half speed: 0.5 s of game time takes a real second
  host.startRoutine(DelayToInvoke::DelayToInvokeDo(count, 0.5f));
  // Frames are counted directly because stepSeconds follows game time. At half speed 55 frames
  // give 55 / 60 * 0.5 = 0.46 s, short of the delay; 65 give 0.54 s.
  step(55);
  EXPECT_EQ(calls, 1);
  step(10);
  EXPECT_EQ(calls, 2);
}

TEST_F(DelayedCallTest, EndOfFrameCallComesInTheSameFrame) {
  int callsWhenStarted = -1;
  // Started from within an update, so the end of that same frame is still ahead.
  host.onFirstUpdate = [&](RoutineHost& h) {
    h.startRoutine(DelayToInvoke::DelayToInvokeDoEndFrame(count));
    callsWhenStarted = calls;
  };
  step();
  EXPECT_EQ(callsWhenStarted, 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, ARoutineOfADeactivatedNodeNeverCallsButOneOnTheHelperDoes) {
  int onHost = 0, onHelper = 0;
  host.startRoutine(DelayToInvoke::DelayToInvokeDo([&] { ++onHost; }, 0.5f));
  RoutineUtils::StartRoutine_z(rt(), DelayToInvoke::DelayToInvokeDo([&] { ++onHelper; }, 0.5f));
  step(10);
  host.node().setActive(false);
  stepSeconds(0.3);
  host.node().setActive(true);  // coming back does not revive it
  // The node has now been active for about 0.17 + 0.5 s, more than the delay, so a routine that
  // was merely paused would have fired.
  stepSeconds(0.5);
  EXPECT_EQ(onHost, 0);
  EXPECT_EQ(onHelper, 1);
  EXPECT_EQ(game::RoutineHelper::Instance(rt()).node().name(), "Singleton of RoutineHelper");
}

TEST_F(DelayedCallTest, ARoutineOnTheHelperStopsOnlyWhenStopped) {
  eng::RoutineHandle h = RoutineUtils::StartRoutine_z(rt(), DelayToInvoke::DelayToInvokeDo(count, 0.2f));
  // Three frames are 0.05 s, well before the 0.2 s are up.
  step(3);
  RoutineUtils::StopRoutine_z(rt(), h);
  stepSeconds(0.5);
  EXPECT_EQ(calls, 0);
}

}  // namespace
