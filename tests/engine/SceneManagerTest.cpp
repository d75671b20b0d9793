/*
 * Writes small scene files into a temporary folder and runs the scene manager over them: loads
 * that replace or join the scenes, loads spread over frames, unloading, cancelling, and a full
 * passage from the start screen to the main scene. Time passes when a test calls step on the
 * runtime, so work done at the end of a frame is checked before and after a step. One probe counts
 * its hooks; another moves its own node from inside a hook, to show that waking a scene does not
 * depend on the tree staying still.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/SceneManager.h"
#include "input/MyCollButton.h"
#include "scenes/AsyncLoading.h"
#include "scenes/Start_Anim.h"

namespace {

namespace fs = std::filesystem;

// Counts its hooks.
struct SceneProbe : eng::Component {
  ENG_COMPONENT(SceneProbe, eng::Component)
 public:
  // Counters rather than flags, so that a hook run twice shows as 2.
  int created = 0, enabled = 0;
  void onCreate() override { ++created; }
  void onEnable() override { ++enabled; }
};
ENG_REGISTER_COMPONENT(SceneProbe)

// Logs its hooks and, in one of them, moves its own node: to the persistent scene, to the end of its
// siblings, or under another node.
struct TreeMover : eng::Component {
  ENG_COMPONENT(TreeMover, eng::Component)
 public:
  static void describe(eng::FieldTable<TreeMover>& t) {
    t.field("tag", &TreeMover::tag)
        .field("move", &TreeMover::move)
        .field("in", &TreeMover::in)
        .field("target", &TreeMover::target);
  }
  static inline std::vector<std::string>* log = nullptr;
  // The hook named by in makes the move, onCreate unless the file says otherwise; an empty move
  // makes the component a plain logger.
  std::string tag, move, in = "onCreate";
  eng::Ref<eng::Node> target;
  void onCreate() override { hook("onCreate"); }
  void onEnable() override { hook("onEnable"); }
  void hook(const std::string& name) {
    if (log) log->push_back(tag + ":" + name);
    if (name != in) return;
    if (move == "persist") runtime().markPersistent(node());
    if (move == "toEnd") node().setSiblingIndex(1000);
    if (move == "under") node().setParent(target.get());
  }
};
ENG_REGISTER_COMPONENT(TreeMover)

constexpr float kFrame = 1 / 60.f;

// A content folder of its own for each test, removed afterwards.
class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("scenemanager-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir_ / "scenes");
    rt_ = std::make_unique<eng::Runtime>(eng::Runtime::Config{dir_.string(), (dir_ / "data").string(), 1});
  }
  ~SceneManagerTest() override {
    rt_.reset();
    fs::remove_all(dir_);
  }
  void writeScene(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / "scenes" / (name + ".json")) << text;
  }
  // A scene of plain roots, each with a probe.
  void writeRoots(const std::string& name, std::initializer_list<const char*> roots) {
    std::string text = R"({"roots": [)";
    for (const char* r : roots) {
      // The text ends in '[' before the first root alone, so a comma goes between roots and not in
      // front: A and B give [{A},{B}]. Names are pasted in unescaped and must hold no quotes or
      // backslashes.
      if (text.back() != '[') text += ",";
      text += R"({"name": ")" + std::string(r) + R"(", "components": [{"type": "SceneProbe"}]})";
    }
    writeScene(name, text + "]}");
  }
  std::vector<std::string> loadedNames() const {
    std::vector<std::string> out;
    for (eng::Scene* s : rt_->scenes()) out.push_back(s->name());
    return out;
  }
  eng::SceneManager& scenes() { return rt_->sceneManager(); }

  fs::path dir_;
  std::unique_ptr<eng::Runtime> rt_;
};

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsPersistentNodes) {
  writeRoots("Start", {"Title", "Keeper"});
  writeRoots("Main", {"SelectRoom"});
  writeRoots("Overlay", {"Hint"});

  eng::Scene* start = scenes().loadScene("Start", eng::LoadMode::Single);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(scenes().activeScene(), start);
  // Held as Refs, because Title is destroyed further down; a Ref then turns empty, where a plain
  // pointer would dangle.
  eng::Ref<eng::Node> title = start->find("Title");
  eng::Ref<eng::Node> keeper = start->find("Keeper");
  rt_->markPersistent(*keeper);
  auto* titleProbe = title->getComponent<SceneProbe>();
  EXPECT_EQ(titleProbe->created, 1);
  EXPECT_EQ(titleProbe->enabled, 1);

  eng::Scene* main = scenes().loadScene("Main", eng::LoadMode::Single);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(scenes().activeScene(), main);
  // The new scene is active at once, but the old one is sure to be gone only after the frame's
  // end, so the list is read after a step.
  rt_->step(kFrame);
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Main"}));
  EXPECT_FALSE(title);
  ASSERT_TRUE(keeper);
  EXPECT_EQ(keeper->scene(), &rt_->persistentScene());

  // Additive joins the loaded scenes and leaves the active one as it was.
  ASSERT_NE(scenes().loadScene("Overlay", eng::LoadMode::Additive), nullptr);
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Main", "Overlay"}));
  EXPECT_EQ(scenes().activeScene(), main);
  EXPECT_NE(rt_->findNode("Overlay/Hint"), nullptr);

  // A scene with no file gives none and says so.
  EXPECT_EQ(scenes().loadScene("Nowhere"), nullptr);
  EXPECT_NE(rt_->log().recent().back().find("Nowhere"), std::string::npos);
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Main", "Overlay"}));
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  writeRoots("Loading", {"Screen"});
  writeRoots("Main", {"SelectRoom", "Floor1", "Floor2", "Floor3"});
  scenes().loadScene("Loading");

  auto load = scenes().loadSceneAsync("Main", eng::LoadMode::Additive);
  // Set before the first step; progress then stops at 0.9 and the scene is kept back until the
  // flag is turned on.
  load->allowActivation = false;
  int completed = 0;
  load->completed.add([&] { ++completed; });

  // The first sample is taken before a step has run, so front() is the 0 of an untouched load.
  // Twenty steps are more than the four roots need.
  std::vector<float> seen{load->progress()};
  for (int i = 0; i < 20; ++i) {
    rt_->step(kFrame);
    seen.push_back(load->progress());
  }
  EXPECT_EQ(seen.front(), 0);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // It took several frames, each a visible step, and stopped at 0.9.
  EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 0.9f; }), 2);
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(rt_->findScene("Main"), nullptr);
  EXPECT_EQ(completed, 0);

  load->allowActivation = true;
  rt_->step(kFrame);
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1);
  EXPECT_EQ(completed, 1);
  ASSERT_NE(load->scene(), nullptr);
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Loading", "Main"}));
  EXPECT_EQ(scenes().activeScene()->name(), "Loading");  // additive: the active scene stays
  auto* probe = rt_->findNode("Main/Floor3")->getComponent<SceneProbe>();
  EXPECT_EQ(probe->created, 1);
  EXPECT_EQ(probe->enabled, 1);

  rt_->step(kFrame);
  EXPECT_EQ(completed, 1);

  // A missing scene ends its load as failed, without completing.
  auto missing = scenes().loadSceneAsync("Nowhere");
  missing->completed.add([&] { ++completed; });
  rt_->step(kFrame);
  EXPECT_TRUE(missing->isDone());
  // isDone is true for failures too, and completed stays silent, so a caller has to ask failed().
  EXPECT_TRUE(missing->failed());
  EXPECT_EQ(completed, 1);
}

TEST_F(SceneManagerTest, UnloadRemovesTheSceneAtTheEndOfTheFrame) {
  writeRoots("Main", {"SelectRoom"});
  writeRoots("Loading", {"Screen"});
  scenes().loadScene("Main");
  scenes().loadScene("Loading", eng::LoadMode::Additive);
  eng::Ref<eng::Node> screen = rt_->findNode("Loading/Screen");

  scenes().unloadScene("Loading");
  // Still there for the rest of the frame.
  EXPECT_NE(rt_->findScene("Loading"), nullptr);
  ASSERT_TRUE(screen.live());
  rt_->step(kFrame);
  EXPECT_EQ(rt_->findScene("Loading"), nullptr);
  EXPECT_FALSE(screen);
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Main"}));

  scenes().unloadScene("DontDestroyOnLoad");  // the persistent scene is never unloaded
  rt_->step(kFrame);
  EXPECT_EQ(rt_->findScene("DontDestroyOnLoad"), &rt_->persistentScene());
}

TEST_F(SceneManagerTest, FirstLoadRunsFromStartThroughLoadingToMain) {
  // A start screen without a logo intro: its intro starts at once; its button leads on once ready.
  writeScene("Start", R"({"roots": [{"name": "Cam", "pos": [0, 0, -10], "components": [
    {"type": "Camera", "isMain": true, "orthographicSize": 5.4},
    {"type": "Start_Anim", "startBtn": "Button", "chiBang_Tf": "Wings"}]},
    {"name": "Wings"}, {"name": "Button", "components": [{"type": "MyCollButton"}]}]})");
  writeScene("Loading", R"({"roots": [{"name": "Loading", "components": [
    {"type": "AsyncLoading", "nextScene": "Main"}]}]})");
  writeRoots("Main", {"SelectRoom", "Floor1", "Loading"});

  scenes().loadScene("Start");
  int frames = 0;
  // Steps until the condition holds, 600 frames (10 s) at most, adding to frames as it goes. The
  // condition is asked once more at the end, so running out of frames gives false and fails the
  // ASSERT instead of hanging.
  auto stepUntil = [&](auto done) {
    for (int i = 0; i < 600 && !done(); ++i, ++frames) rt_->step(kFrame);
    return done();
  };
  auto startScreen = [&] {
    // Looked up afresh on each call, because Start and its nodes are gone once the Loading scene
    // replaces it.
    eng::Node* cam = rt_->findNode("Start/Cam");
    return cam ? cam->getComponent<game::Start_Anim>() : nullptr;
  };
  ASSERT_NE(startScreen(), nullptr);
  // At 60 frames a second 2.6 s are 156 frames; the check below allows three frames either way.
  ASSERT_TRUE(stepUntil([&] { return startScreen()->IsReady(); }));
  // Two slides of 0.8 s, then the wings' second.
  EXPECT_NEAR(frames * kFrame, 2.6, 3 * kFrame);
  rt_->findNode("Start/Button")->getComponent<game::MyCollButton>()->OnMouseClick.invoke();
  frames = 0;
  ASSERT_TRUE(stepUntil([&] { return rt_->findScene("Loading") != nullptr; }));
  EXPECT_EQ(loadedNames(), (std::vector<std::string>{"Loading"}));
  EXPECT_LE(frames, 2);

  // The count restarts here so that the window of 101 to 105 frames runs from when Loading
  // appeared, not from the click.
  frames = 0;
  ASSERT_TRUE(stepUntil([&] { return rt_->findScene("Main") != nullptr; }));
  // Main came no sooner than 100 frames of the counter after the load began, though it was built long
  // before.
  EXPECT_GE(frames, 101);
  EXPECT_LT(frames, 106);

  ASSERT_TRUE(stepUntil([&] { return loadedNames() == std::vector<std::string>{"Main"}; }));
  EXPECT_NE(rt_->findNode("Main/Loading"), nullptr);  // the in-game loading root is Main's own
}

TEST_F(SceneManagerTest, ALoadHeldBackWhenTheGameClosesLeavesNothingAlive) {
  writeRoots("Main", {"SelectRoom", "Floor1", "Loading"});
  // Taken with no scene loaded. Both rounds compare against it, so nodes left over from the first
  // would also show in the second.
  size_t before = rt_->registry().liveCount();
  for (int built : {2, 10}) {  // one root built; every root built and waiting
    SCOPED_TRACE(built);
    auto load = scenes().loadSceneAsync("Main", eng::LoadMode::Additive);
    load->allowActivation = false;
    for (int i = 0; i < built; ++i) rt_->step(kFrame);
    EXPECT_GT(rt_->registry().liveCount(), before);
    scenes().cancelLoads();
    // Read without a step in between: cancelLoads frees the built nodes itself and does not wait
    // for the frame's end.
    EXPECT_EQ(rt_->registry().liveCount(), before);
    EXPECT_TRUE(load->failed());
    rt_->step(kFrame);
    EXPECT_EQ(rt_->findScene("Main"), nullptr);
  }
}

// A mover wakes first and changes the tree while the hooks are still being run. The order must
// stay that of the file, with nothing skipped or woken twice; a walk that followed live sibling
// links would lose B and C once A has moved to the end.
TEST_F(SceneManagerTest, EveryNodeOfAFileWakesWhateverAnEarlierHookDoesToTheTree) {
  struct Case {
    const char* what;
    const char* mover;  // the first node's TreeMover fields
  };
  const Case cases[] = {
      {"moves to the persistent scene in onCreate", R"("move": "persist")"},
      {"moves to the persistent scene in onEnable", R"("move": "persist", "in": "onEnable")"},
      {"moves behind its siblings", R"("move": "toEnd")"},
      {"moves under a later node", R"("move": "under", "target": "%C")"},
  };
  std::vector<std::string> log;
  TreeMover::log = &log;
  // Clears the static pointer on every way out, including the return inside a failed ASSERT.
  // Declared after log, it is destroyed before it, so the pointer does not outlive the vector.
  struct Unhook {
    ~Unhook() { TreeMover::log = nullptr; }
  } unhook;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The mover is a root, and again the first of a root's children.
    for (bool nested : {false, true}) {
      const char* first = nested ? R"({"name": "P", "components": [{"type": "TreeMover", "tag": "p"}],
                                       "children": [)"
                                 : "";
      std::string mover = c.mover;
      // Paths start at a root, so the later node is C among the roots and P/C as a child.
      if (size_t at = mover.find("%C"); at != std::string::npos) mover.replace(at, 2, nested ? "P/C" : "C");
      std::string text = std::string(R"({"roots": [)") + first;
      text += R"({"name": "A", "components": [{"type": "TreeMover", "tag": "a", )" + mover + "}]},";
      text += R"({"name": "B", "components": [{"type": "TreeMover", "tag": "b"}]},
                 {"name": "C", "components": [{"type": "TreeMover", "tag": "c"}]})";
      // D follows P, to show that the walk leaves the disturbed children and goes on with the next
      // root.
      if (nested) text += R"(]}, {"name": "D", "components": [{"type": "TreeMover", "tag": "d"}]})";
      writeScene("Shaken", text + "]}");
      log.clear();
      ASSERT_NE(scenes().loadScene("Shaken"), nullptr);
      std::vector<std::string> expected;
      // Two entries for each tag in file order, ten when nested and six otherwise, the same for
      // the four kinds of move.
      for (const char* tag : nested ? std::vector{"p", "a", "b", "c", "d"} : std::vector{"a", "b", "c"})
        for (const char* hook : {":onCreate", ":onEnable"}) expected.push_back(std::string(tag) + hook);
      EXPECT_EQ(log, expected) << (nested ? "as a child" : "as a root");
    }
  }
}

}  // namespace
