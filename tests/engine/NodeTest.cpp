// The scene tree's contract with the game: lifecycle order, deferred destroy, weak refs, activation,
// events and Euler read-back.

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"

namespace {

using Log = std::vector<std::string>;

// Writes each lifecycle call to a shared log as "node:event", which lets a test compare the order
// of calls across several nodes with one list.
struct Probe : eng::Component {
  ENG_COMPONENT(Probe, eng::Component)
 public:
  // One pointer serves all probes; while it is null, note() records nothing.
  static inline Log* log = nullptr;
  // Lets a test change the tree in the middle of an update pass. It runs after "update" is logged,
  // so whatever it triggers appears behind that entry.
  std::function<void(Probe&)> whenUpdated;
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate() override {
    note("update");
    if (whenUpdated) whenUpdated(*this);
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void note(const char* what) {
    if (log) log->push_back(node().name() + ":" + what);
  }
};
ENG_REGISTER_COMPONENT(Probe)

class NodeTest : public ::testing::Test {
 protected:
  NodeTest() {
    rt.createScene("Main");
    Probe::log = &log;
  }
  // Members are destroyed in reverse order, the log before the runtime. Clearing the pointer first
  // keeps a probe callback during the runtime's teardown from writing to a log that is gone.
  ~NodeTest() override { Probe::log = nullptr; }
  void step() { rt.step(1 / 60.f); }

  eng::Runtime rt{{}};
  Log log;
};

TEST_F(NodeTest, LifecycleRunsInOrderAndStartComesBeforeTheFirstUpdate) {
  auto& n = rt.createNode("a");
  n.addComponent<Probe>();
  step();
  step();
  // Outside a step, this just marks the node. The next step ends with disable and destroy, and has
  // no update in between.
  rt.destroy(n);
  EXPECT_EQ(log, (Log{"a:create", "a:enable", "a:start", "a:update", "a:update"}))
      << "destroy waits for the end of the frame";
  step();
  EXPECT_EQ(log, (Log{"a:create", "a:enable", "a:start", "a:update", "a:update", "a:disable", "a:destroy"}));
}

TEST_F(NodeTest, ComponentOnAnInactiveNodeIsCreatedButNeitherEnabledNorStarted) {
  auto& n = rt.createNode("a");
  // The node must be inactive before the probe is added, or creation would go straight on to
  // enable.
  n.setActive(false);
  n.addComponent<Probe>();
  step();
  EXPECT_EQ(log, (Log{"a:create"}));
  n.setActive(true);
  step();
  EXPECT_EQ(log, (Log{"a:create", "a:enable", "a:start", "a:update"}));
}

TEST_F(NodeTest, ActivationRunsParentBeforeChildrenAndReachesOnlyActiveDescendants) {
  auto& parent = rt.createNode("p");
  auto& child = parent.addChild("c");
  auto& hidden = parent.addChild("h");
  // Switched off on its own account, so turning the parent off and on must leave its probe silent.
  hidden.setActive(false);
  for (auto* n : {&parent, &child, &hidden}) n->addComponent<Probe>();
  // Drops the creation entries, leaving just what the activation change causes.
  log.clear();
  parent.setActive(false);
  EXPECT_EQ(log, (Log{"p:disable", "c:disable"}));
  log.clear();
  parent.setActive(true);
  EXPECT_EQ(log, (Log{"p:enable", "c:enable"}));
  EXPECT_FALSE(hidden.activeInHierarchy());
}

TEST_F(NodeTest, ComponentEnabledDuringTheUpdatePassRunsFromTheNextFrame) {
  auto& a = rt.createNode("a");
  auto& b = rt.createNode("b");
  // The check limits this to one probe, since the callback runs again in the second frame. Create
  // and enable happen inside the add, while start waits for the next frame.
  a.addComponent<Probe>().whenUpdated = [&](Probe&) {
    if (!b.getComponent<Probe>()) b.addComponent<Probe>();
  };
  step();
  EXPECT_EQ(log, (Log{"a:create", "a:enable", "a:start", "a:update", "b:create", "b:enable"}));
  log.clear();
  step();
  // Starts run ahead of the update pass, so b's start comes even before a's update.
  EXPECT_EQ(log, (Log{"b:start", "a:update", "b:update"}));
}

TEST_F(NodeTest, DestroyDuringAnUpdateSkipsTheVictimAtOnceAndDeletesItAtTheFlush) {
  auto& a = rt.createNode("a");
  auto& b = rt.createNode("b");
  a.addComponent<Probe>().whenUpdated = [&](Probe&) { rt.destroy(b); };
  // Added after a's probe and therefore updated after it, which is what gives a the chance to mark
  // b first.
  b.addComponent<Probe>();
  eng::Ref<eng::Node> ref(b);
  step();
  // b still has its start, because the starts are done before a's update marks it.
  EXPECT_EQ(log, (Log{"a:create", "a:enable", "b:create", "b:enable", "a:start", "b:start", "a:update",
                      "b:disable", "b:destroy"}))
      << "b was marked during a's update: it does not update, and goes at the end of the frame";
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(NodeTest, RefsResolveUntilTheFlushAndNeverAfterEvenWhenTheSlotIsReused) {
  auto& n = rt.createNode("a");
  auto& p = n.addComponent<Probe>();
  eng::Ref<eng::Node> node(n);
  eng::Ref<Probe> probe(p);
  // A ref to a derived component converts to one of its base type and follows the same object.
  eng::Ref<eng::Component> base = probe;
  rt.destroy(n);
  // get() answers until the object is deleted, live() only until it is marked for destruction.
  EXPECT_EQ(node.get(), &n) << "still there until the end of the frame";
  EXPECT_EQ(node.live(), nullptr) << "but no longer live";
  EXPECT_EQ(base.live(), nullptr) << "its components are marked with it";
  rt.flushDestroyed();
  EXPECT_FALSE(node);
  EXPECT_FALSE(probe);
  // With the old slot taken again, a ref that went by slot alone would now resolve to the wrong
  // node.
  auto& other = rt.createNode("b");  // likely reuses the freed slot
  EXPECT_FALSE(node);
  EXPECT_EQ(eng::Ref<eng::Node>(other).get(), &other);
}

TEST_F(NodeTest, ReparentingKeepsTheWorldTransformAndFindsByPath) {
  auto& a = rt.createNode("a");
  a.setPosition({10, 0, 0});
  a.setLocalScale({2, 2, 1});
  auto& b = rt.createNode("b");
  b.setPosition({12, 4, 0});
  // Keeps the world position (12, 4), so the local one becomes ((12 - 10) / 2, 4 / 2) = (1, 2)
  // under a parent at x 10 with scale 2.
  b.setParent(&a);
  EXPECT_NEAR(b.position().x, 12, 1e-5);
  EXPECT_NEAR(b.position().y, 4, 1e-5);
  EXPECT_NEAR(b.localPosition().x, 1, 1e-5);
  // A path given to the runtime begins with the scene's name; one given to a node is relative to
  // that node.
  EXPECT_EQ(rt.findNode("Main/a/b"), &b);
  EXPECT_EQ(a.find("b"), &b);
  // Local x is still 1, and with no parent to offset or scale it, world x becomes 1 as well.
  b.setParent(nullptr, false);
  EXPECT_NEAR(b.position().x, 1, 1e-5) << "without keepWorld the local values stay";
}

TEST(NodeEuler, ReadsBackInZeroTo360) {
  eng::Runtime rt({});
  rt.createScene("Main");
  auto& n = rt.createNode("a");
  struct Case {
    glm::vec3 set, expected;
  };
  // Angles are brought into one turn: -90 + 360 = 270 and 450 - 360 = 90. A full 360 has to read
  // as 0, and 359.5 must not come back as -0.5.
  const Case cases[] = {{{0, 0, -90}, {0, 0, 270}}, {{0, 0, 360}, {0, 0, 0}},
                        {{0, 0, 450}, {0, 0, 90}},  {{0, 0, 359.5f}, {0, 0, 359.5f}},
                        {{30, 0, 0}, {30, 0, 0}},   {{0, 45, 10}, {0, 45, 10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y << "," << c.set.z);
    n.setLocalEuler(c.set);
    glm::vec3 e = n.localEuler();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.f);
      // The upper bound is exclusive, so 360 itself is not a valid reading.
      EXPECT_LT(e[i], 360.f);
      EXPECT_NEAR(e[i], c.expected[i], 1e-3);
    }
  }
}

TEST(EventTest, ARaiseCallsExactlyTheListenersRegisteredWhenItBegan) {
  eng::Event<int> ev;
  Log calls;
  // Declared ahead of the first listener, which captures it by reference, and filled in by the
  // second add() before the event is raised.
  eng::ListenerToken second;
  ev.add([&](int) {
    calls.push_back("first");
    ev.remove(second);                                     // removed during the raise: still called now
    ev.add([&](int) { calls.push_back("added later"); });  // added during the raise: next raise
  });
  second = ev.add([&](int) { calls.push_back("second"); });
  ev.invoke(1);
  EXPECT_EQ(calls, (Log{"first", "second"}));
  calls.clear();
  // The first listener adds another one during this raise too, and it has to wait as well, so
  // "added later" appears once. Its repeated remove() of a token already gone changes nothing.
  ev.invoke(2);
  EXPECT_EQ(calls, (Log{"first", "added later"}));
}

TEST(EventTest, AListenerBoundToAnOwnerIsDroppedWhenTheOwnerIsDestroyed) {
  eng::Runtime rt({});
  rt.createScene("Main");
  auto& owner = rt.createNode("owner");
  eng::Event<> ev;
  int calls = 0;
  ev.add(owner, [&] { ++calls; });
  ev.invoke();
  // Only marks the owner, as no step or flush follows. The listener must already be skipped, and
  // after the next raise the event holds no listeners.
  rt.destroy(owner);
  ev.invoke();
  EXPECT_EQ(calls, 1) << "skipped from the moment destroy is called";
  EXPECT_TRUE(ev.empty());
}

}  // namespace
