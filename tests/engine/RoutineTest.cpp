/*
 * Tests coroutines that components start and own. startRoutine runs a body at once up to its first
 * real wait; after that the runtime's step resumes it, following the updates of that frame. Tests
 * start a routine, advance frames of 1/60 second, and compare frame numbers, counters or log lines
 * with what is expected. They cover what ends a routine early, when each kind of wait is over, how
 * nested routines, handles and exceptions behave, and that a dying runtime destroys what is
 * unfinished.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace {

// Lets a test put code into the update phase of a frame, to start routines from there and not only
// between steps.
struct RoutineOwner : eng::Component {
  ENG_COMPONENT(RoutineOwner, eng::Component)
 public:
  std::function<void()> update;  // run in onUpdate, once per frame
  void onUpdate() override {
    if (update) update();
  }
};
ENG_REGISTER_COMPONENT(RoutineOwner)

// Sets a flag when destroyed: tells whether a routine's frame was torn down.
struct FrameGuard {
  // Written when the frame is destroyed, which can be as late as the runtime's end, so the flag
  // has to outlive the routine.
  bool* destroyed;
  ~FrameGuard() { *destroyed = true; }
};

// The function is taken by value so that the coroutine's frame holds its own copy; the caller's
// temporary is gone by the time the wait ends. What the function captures by reference must still
// live then.
eng::Routine callAfterSeconds(float seconds, std::function<void()> fn) {
  co_await eng::WaitSeconds{seconds};
  fn();
}

eng::Routine callAfterRealSeconds(float seconds, std::function<void()> fn) {
  co_await eng::WaitRealSeconds{seconds};
  fn();
}

eng::Routine callAfterFrames(int frames, std::function<void()> fn) {
  co_await eng::WaitFrames{frames};
  fn();
}

eng::Routine callAtEndOfFrame(std::function<void()> fn) {
  co_await eng::WaitEndOfFrame{};
  fn();
}

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() {
    rt.createScene("Main");
    node = &rt.createNode("host");
    host = &node->addComponent<RoutineOwner>();
  }
  // A count of 0 runs no frame, which the frame-counting test relies on for a wait of one frame.
  void step(int frames = 1, float dt = 1 / 60.f) {
    for (int i = 0; i < frames; ++i) rt.step(dt);
  }
  int64_t frame() const { return rt.time().frameCount; }

  std::vector<std::string> log;  // declared before the runtime: routines may write to it while it dies
  eng::Runtime rt{{}};
  eng::Node* node = nullptr;
  RoutineOwner* host = nullptr;
};

// ---- ownership

TEST_F(RoutineTest, StopsWithItsOwnerAndNeverCallsBack) {
  struct Case {
    const char* what;
    // Run one frame after the routine began, while it is still in its half-second wait.
    std::function<void(eng::Runtime&, eng::Node& parent, eng::Node& child, RoutineOwner& owner)> act;
    bool called;
  };
  const Case cases[] = {
      {"nothing happens", [](auto&, auto&, auto&, auto&) {}, true},
      {"node deactivated", [](auto&, auto&, eng::Node& child, auto&) { child.setActive(false); }, false},
      {"parent deactivated", [](auto&, eng::Node& parent, auto&, auto&) { parent.setActive(false); }, false},
      {"node destroyed", [](eng::Runtime& rt, auto&, eng::Node& child, auto&) { rt.destroy(child); }, false},
      {"component destroyed", [](eng::Runtime& rt, auto&, auto&, RoutineOwner& c) { rt.destroy(c); }, false},
      {"component disabled, then node deactivated",
       [](auto&, auto&, eng::Node& child, RoutineOwner& c) {
         // Deactivating the node has to stop the routine even when the component was disabled
         // before.
         c.setEnabled(false);
         child.setActive(false);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Node& parent = rt.createNode("parent");
    eng::Node& child = parent.addChild("child");
    auto& owner = child.addComponent<RoutineOwner>();
    int calls = 0;
    bool frameGone = false;
    // State is passed as parameters because those are copied into the coroutine's frame. Captures
    // would stay in the lambda object, which the coroutine does not keep alive.
    auto routine = [](int* calls, bool* gone) -> eng::Routine {
      FrameGuard guard{gone};
      co_await eng::WaitSeconds{0.5f};
      ++*calls;
    };
    owner.startRoutine(routine(&calls, &frameGone));
    // Some cases destroy the node, so later steps go through these references, which give null
    // once it is gone.
    eng::Ref<eng::Node> parentRef(parent), childRef(child);
    step();
    c.act(rt, parent, child, owner);
    // Sixty frames make one second, twice the wait, so a routine that was not stopped would have
    // called by now.
    step(60);
    // Switching the node back on does not bring a stopped routine back.
    if (eng::Node* p = parentRef.live()) {
      p->setActive(true);
      if (eng::Node* ch = childRef.live()) ch->setActive(true);
    }
    // Another full second, enough for a routine that wrongly came back to finish its wait.
    step(60);
    EXPECT_EQ(calls, c.called ? 1 : 0);
    // True in every case: the frame goes away when the routine finishes as well as when it is
    // stopped.
    EXPECT_TRUE(frameGone);
    EXPECT_EQ(rt.routines().runningCount(), 0u);
    if (eng::Node* p = parentRef.live()) rt.destroy(*p);
    step();
  }
}

TEST_F(RoutineTest, RoutineOnAnotherComponentOutlivesTheCaller) {
  // A long-lived runner hosts the routine; switching off the node that asked for it does not stop it.
  eng::Node& runnerNode = rt.createNode("runner");
  auto& runner = runnerNode.addComponent<RoutineOwner>();
  int calls = 0;
  runner.startRoutine(callAfterSeconds(0.5f, [&] { ++calls; }));
  // This is the fixture's node, not the runner's. The 40 frames below make about 0.67 seconds,
  // past the half-second wait.
  node->setActive(false);
  step(40);
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveNode) {
  node->setActive(false);
  int calls = 0;
  // A wait of zero frames would finish inside startRoutine, so a count of 0 proves that the body
  // did not run at all, not merely that it was stopped later.
  eng::RoutineHandle h = host->startRoutine(callAfterFrames(0, [&] { ++calls; }));
  EXPECT_FALSE(h);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(rt.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatSwitchesOffItsNodeEndsAtItsNextWait) {
  std::vector<std::string>* out = &log;
  auto routine = [](eng::Node* n, std::vector<std::string>* out) -> eng::Routine {
    out->push_back("before");
    // A running coroutine can't be taken down in the middle of its body, so the stop takes effect
    // when it next suspends.
    n->setActive(false);
    out->push_back("after switching off");
    co_await eng::WaitFrames{1};
    out->push_back("never");
  };
  host->startRoutine(routine(node, out));
  // The node is active again before the first step, so the routine must end because it was stopped
  // earlier, not because its node is found inactive when the wait is over.
  node->setActive(true);
  step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after switching off"}));
  EXPECT_EQ(rt.routines().runningCount(), 0u);
}

// ---- waits

TEST_F(RoutineTest, WaitFramesCountsFramesFromTheOneItBeganIn) {
  struct Case {
    int frames;
    int64_t framesLater;  // 0: inside startRoutine
  };
  // Zero and negative counts do not suspend at all. For 5, four steps must pass without a call and
  // the fifth makes it, at startFrame + 5.
  for (Case c : {Case{0, 0}, Case{-3, 0}, Case{1, 1}, Case{2, 2}, Case{5, 5}}) {
    SCOPED_TRACE(c.frames);
    step();
    int64_t startFrame = frame();
    int64_t calledAt = -1;
    host->startRoutine(callAfterFrames(c.frames, [&] { calledAt = frame(); }));
    if (c.framesLater == 0) {
      EXPECT_EQ(calledAt, startFrame);  // finished inside startRoutine
      continue;
    }
    step(int(c.framesLater) - 1);
    EXPECT_EQ(calledAt, -1);
    step();
    EXPECT_EQ(calledAt, startFrame + c.framesLater);
  }
}

TEST_F(RoutineTest, WaitFramesStartedDuringAnUpdateCountsFromThatFrame) {
  // A delayed call of two frames, asked for in an update, runs in the routine step two frames later.
  int64_t startedAt = -1, calledAt = -1;
  // Starts one routine, in the first update. The routine step of that same frame still follows,
  // and it must not count as one of the two frames.
  host->update = [&] {
    if (startedAt >= 0) return;
    startedAt = frame();
    host->startRoutine(callAfterFrames(2, [&] { calledAt = frame(); }));
  };
  step(4);
  EXPECT_EQ(calledAt, startedAt + 2);
}

TEST_F(RoutineTest, SecondsFollowTheTimeScaleRealSecondsDoNot) {
  struct Case {
    bool real;
    float timeScale;
    int expectedFrame;  // at 60 frames per second, for a wait of one second
  };
  // At scale 0.5 a frame adds 1/120 second of game time, so one second takes 120 frames; at scale
  // 2 it takes 30. Real seconds take 60 frames at any of the scales tried, even 0.
  const Case cases[] = {{false, 1, 60}, {false, 0.5f, 120}, {false, 2, 30},
                        {true, 1, 60},  {true, 0.5f, 60},   {true, 0, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.real ? "real" : "game") + " seconds at scale " + std::to_string(c.timeScale));
    rt.time().timeScale = c.timeScale;
    int64_t start = frame();
    int64_t calledAt = -1;
    auto fn = [&] { calledAt = frame() - start; };
    host->startRoutine(c.real ? callAfterRealSeconds(1, fn) : callAfterSeconds(1, fn));
    // For 120 expected frames, 118 pass without a call and three more reach 121. The frame of
    // slack on either side is for rounding when 1/60 is added up.
    step(c.expectedFrame - 2);
    EXPECT_EQ(calledAt, -1);
    step(3);
    EXPECT_NEAR(double(calledAt), c.expectedFrame, 1);
  }
  rt.time().timeScale = 0;
  int calls = 0;
  host->startRoutine(callAfterSeconds(0.1f, [&] { ++calls; }));
  // Ten seconds of real time, a hundred times the wait.
  step(600);
  EXPECT_EQ(calls, 0) << "game time stands still at time scale 0";
}

TEST_F(RoutineTest, EndOfFrameComesAfterUpdatesRoutinesAndTweensBeforeDrawing) {
  eng::Node& other = rt.createNode("other");
  rt.tweens().tweenValue(0, 1, 10, [&](float) { log.push_back("tween"); });
  host->update = [&] {
    if (frame() != 2) return;
    log.push_back("update");
    // Asked for before the callback below, yet it runs after it: end-of-frame callbacks come
    // before the routines that wait for the end of the frame.
    host->startRoutine(callAtEndOfFrame([&] { log.push_back("end of frame " + std::to_string(frame())); }));
    rt.atEndOfFrame([&] { log.push_back("end-of-frame callback"); });
  };
  // Started before the first step with a wait of two frames, so it resumes in frame 2, the same
  // frame in which the update above logs.
  other.addComponent<RoutineOwner>().startRoutine(callAfterFrames(2, [&] { log.push_back("routine"); }));
  step();
  // Drops what the tween logged in the first step, leaving the second frame alone to be compared.
  log.clear();
  rt.onDraw.add([&] { log.push_back("draw"); });
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "routine", "tween", "end-of-frame callback",
                                           "end of frame 2", "draw"}));
}

TEST_F(RoutineTest, ConditionsAreTestedAtOnceThenOncePerFrame) {
  bool flag = false;
  int polls = 0;
  int untilDone = 0, whileDone = 0;
  auto until = [](bool* flag, int* polls, int* done) -> eng::Routine {
    // The copies are of pointers, so the condition sees the flag change later. It is tested once
    // inside startRoutine and once in each of the three steps, which makes 4 polls.
    co_await eng::WaitUntil{[=] {
      ++*polls;
      return *flag;
    }};
    ++*done;
  };
  auto whileNot = [](bool* flag, int* done) -> eng::Routine {
    co_await eng::WaitWhile{[=] { return !*flag; }};
    ++*done;
  };
  host->startRoutine(until(&flag, &polls, &untilDone));
  host->startRoutine(whileNot(&flag, &whileDone));
  EXPECT_EQ(polls, 1);
  step(3);
  EXPECT_EQ(polls, 4);
  EXPECT_EQ(untilDone + whileDone, 0);
  flag = true;
  step();
  EXPECT_EQ(untilDone, 1);
  EXPECT_EQ(whileDone, 1);

  // A condition that already holds does not wait at all.
  host->startRoutine(until(&flag, &polls, &untilDone));
  EXPECT_EQ(untilDone, 2);
}

TEST_F(RoutineTest, WaitIsFirstTestedInTheFrameAfterItBegan) {
  // A zero wait begun in an update ends in the next frame's step, not in this frame's.
  int64_t startedAt = -1, calledAt = -1;
  host->update = [&] {
    if (startedAt >= 0) return;
    startedAt = frame();
    host->startRoutine(callAfterSeconds(0, [&] { calledAt = frame(); }));
  };
  step(3);
  EXPECT_EQ(calledAt, startedAt + 1);

  // Likewise a condition begun during the routine step, even one that holds on its second test.
  int64_t conditionBegan = -1, conditionMet = -1;
  auto starter = [](int64_t* began, int64_t* met, const eng::Runtime* rt) -> eng::Routine {
    co_await eng::WaitFrames{1};
    *began = rt->time().frameCount;
    // The first test comes at once and makes n 1, which is not enough; the second makes it 2. Were
    // the new wait tested again in the same routine step, conditionMet would equal conditionBegan.
    co_await eng::WaitUntil{[n = 0]() mutable { return ++n >= 2; }};
    *met = rt->time().frameCount;
  };
  host->startRoutine(starter(&conditionBegan, &conditionMet, &rt));
  step(3);
  EXPECT_EQ(conditionMet, conditionBegan + 1);

  // A routine that keeps waiting zero seconds runs once per frame and never spins.
  int runs = 0;
  auto spinner = [](int* runs) -> eng::Routine {
    for (;;) {
      ++*runs;
      co_await eng::WaitSeconds{0};
    }
  };
  // One run inside startRoutine and one in each of three steps make 4. If a zero wait did not
  // suspend, this call would never return.
  host->startRoutine(spinner(&runs));
  step(3);
  EXPECT_EQ(runs, 4);
}

// ---- composition and control

TEST_F(RoutineTest, AwaitsNestedRoutines) {
  auto inner = [](std::vector<std::string>* out, int frames) -> eng::Routine {
    out->push_back("inner " + std::to_string(frames) + " begins");
    co_await eng::WaitFrames{frames};
    out->push_back("inner " + std::to_string(frames) + " ends");
  };
  // The inner lambda is passed by value, so it lives in the outer routine's frame for as long as
  // that may start it.
  auto outer = [](std::vector<std::string>* out, decltype(inner) inner) -> eng::Routine {
    co_await inner(out, 2);
    co_await inner(out, 0);
    out->push_back("outer ends");
  };
  host->startRoutine(outer(&log, inner));
  EXPECT_EQ(log, (std::vector<std::string>{"inner 2 begins"}));
  // The second step ends the two-frame wait and then runs everything left: the zero-frame wait
  // does not suspend, so the second inner routine and the outer one finish in the same step.
  step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"inner 2 begins", "inner 2 ends", "inner 0 begins", "inner 0 ends",
                                           "outer ends"}));
}

TEST_F(RoutineTest, StoppingTheOuterRoutineDestroysTheNestedOne) {
  bool innerGone = false, outerGone = false;
  int innerContinued = 0;
  auto inner = [](bool* gone, int* continued) -> eng::Routine {
    FrameGuard guard{gone};
    co_await eng::WaitSeconds{1};
    ++*continued;
  };
  auto outer = [](bool* outerGone, bool* innerGone, int* continued, decltype(inner) inner) -> eng::Routine {
    FrameGuard guard{outerGone};
    co_await inner(innerGone, continued);
  };
  eng::RoutineHandle h = host->startRoutine(outer(&outerGone, &innerGone, &innerContinued, inner));
  step();
  // Both frames must be gone when this returns; the checks follow without a step in between.
  host->stopRoutine(h);
  EXPECT_TRUE(innerGone);
  EXPECT_TRUE(outerGone);
  // One and a half seconds, past the inner wait of one second.
  step(90);
  EXPECT_EQ(innerContinued, 0);
}

TEST_F(RoutineTest, StopByHandle) {
  int a = 0, b = 0, c = 0;
  eng::RoutineHandle ha = host->startRoutine(callAfterFrames(2, [&] { ++a; }));
  eng::RoutineHandle hb = host->startRoutine(callAfterFrames(2, [&] { ++b; }));
  EXPECT_TRUE(rt.routines().isRunning(ha));
  host->stopRoutine(ha);
  host->stopRoutine(ha);  // twice is harmless
  EXPECT_FALSE(rt.routines().isRunning(ha));
  step(2);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);

  // The stale handle of an ended routine must not stop a new routine that took its place.
  eng::RoutineHandle hc = host->startRoutine(callAfterFrames(1, [&] { ++c; }));
  host->stopRoutine(hb);
  host->stopRoutine(ha);
  EXPECT_TRUE(rt.routines().isRunning(hc));
  step();
  EXPECT_EQ(c, 1);
  // A routine that stops itself runs on to its next wait and ends there.
  auto selfStopping = [](RoutineOwner* h, eng::RoutineHandle* self,
                         std::vector<std::string>* out) -> eng::Routine {
    co_await eng::WaitFrames{1};
    // The routine stops itself while running, so it goes on until it next suspends.
    h->stopRoutine(*self);
    out->push_back("runs on to its next wait");
    co_await eng::WaitFrames{1};
    out->push_back("never");
  };
  eng::RoutineHandle self;
  // The handle is stored only after startRoutine returns. The routine's first wait makes sure that
  // it reads the handle later than that.
  self = host->startRoutine(selfStopping(host, &self, &log));
  step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"runs on to its next wait"}));
  EXPECT_EQ(rt.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, RoutineStoppedByAnotherInTheSameStepDoesNotResume) {
  int victimCalls = 0;
  eng::RoutineHandle victim;
  auto killer = [](RoutineOwner* h, eng::RoutineHandle* victim) -> eng::Routine {
    co_await eng::WaitFrames{1};
    h->stopRoutine(*victim);
  };
  // Both routines are due in the next step, and the killer was started first, so it resumes first
  // and the victim is stopped when its own wait is already over. The killer holds a pointer to the
  // handle because the victim does not exist yet.
  host->startRoutine(killer(host, &victim));
  victim = host->startRoutine(callAfterFrames(1, [&] { ++victimCalls; }));
  step(2);
  EXPECT_EQ(victimCalls, 0);
  EXPECT_EQ(rt.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALogLineAndTheGameGoesOn) {
  auto failing = []() -> eng::Routine {
    co_await eng::WaitFrames{1};
    throw std::runtime_error("the lamp has no bulb");
  };
  auto failingCondition = []() -> eng::Routine {
    // The first test, inside startRoutine, returns false; the second throws during a step. The
    // exception thus comes from testing the condition while the routine is suspended, not from its
    // body.
    co_await eng::WaitUntil{[n = 0]() mutable -> bool {
      if (++n > 1) throw std::runtime_error("bad condition");
      return false;
    }};
  };
  auto catching = [](std::vector<std::string>* out, decltype(failing) failing) -> eng::Routine {
    try {
      // The exception of a nested routine comes out of the co_await in the routine that waits for
      // it, where it can be caught like one from a plain call.
      co_await failing();
    } catch (const std::exception& e) {
      out->push_back(std::string("caught: ") + e.what());
    }
  };
  int survivor = 0;
  host->startRoutine(failing());
  host->startRoutine(failingCondition());
  host->startRoutine(catching(&log, failing));
  // Still waiting when the others fail in the first step, so it shows that their failures do not
  // disturb the remaining routines.
  host->startRoutine(callAfterFrames(3, [&] { ++survivor; }));
  step(3);
  EXPECT_EQ(survivor, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"caught: the lamp has no bulb"}));
  int errors = 0;
  // Counts lines that name both the owner, as scene, node and component, and one of the messages.
  // Three routines failed but two lines are expected, as the caught exception is not logged.
  for (const std::string& line : rt.log().recent())
    if (line.find("Main/host (RoutineOwner)") != std::string::npos &&
        (line.find("the lamp has no bulb") != std::string::npos ||
         line.find("bad condition") != std::string::npos))
      ++errors;
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(rt.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, UnfinishedRoutinesAreDestroyedWithTheRuntime) {
  bool gone = false;
  {
    // A runtime of its own, so that its end comes inside the test, where the flag can still be
    // checked.
    eng::Runtime other{{}};
    other.createScene("Main");
    auto& owner = other.createNode("n").addComponent<RoutineOwner>();
    auto routine = [](bool* gone) -> eng::Routine {
      FrameGuard guard{gone};
      // Far longer than the single step taken, so the routine is sure to be waiting when the
      // runtime ends.
      co_await eng::WaitSeconds{100};
    };
    owner.startRoutine(routine(&gone));
    other.step(1 / 60.f);
  }
  EXPECT_TRUE(gone);
}

}  // namespace
