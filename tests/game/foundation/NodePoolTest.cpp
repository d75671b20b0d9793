/*
 * Checks the pool that makes nodes from templates, hands them out under a key and takes them back.
 * A returned node is only switched off and stays in its key's list, where the next CreateObject
 * finds it; a repeating sweep destroys the idle ones. The components that end a node after a delay
 * are tested here too, because an effect may give its node back to the pool. Timed cases check
 * shortly before and shortly after the expected moment.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/resource/Resources.h"
#include "foundation/Destroy.h"
#include "foundation/Effect.h"
#include "foundation/NodePool.h"
#include "game/foundation/GameFixture.h"

namespace {

using game::Effect;
using game::NodePool;

// The node text must be valid JSON, since parse throws otherwise.
eng::Template makeTemplate(const std::string& path, const std::string& node) {
  return eng::Template{path, "test:" + path, nlohmann::json::parse(node)};
}

class NodePoolTest : public gametest::GameFixture {
 protected:
  NodePool& pool = NodePool::Instance(rt());
  // The quaternion constructor takes w first, so this is no rotation.
  const glm::quat identity{1, 0, 0, 0};
  eng::Template coin = makeTemplate("Toys/Coin", R"({"name": "Coin", "children": [{"name": "Shine"}]})");

  // Splices both arguments into the JSON text; the delay 0.5 becomes 0.500000, which is still a
  // valid number.
  eng::Template puff(const std::string& destroyType, float delay) {
    return makeTemplate("Effect/Puff",
                        R"({"name": "Puff", "components": [{"type": "Effect", "destroyType": ")" +
                            destroyType + R"(", "delayTime": )" + std::to_string(delay) + "}]}");
  }
  // The key is looked up with count first, because indexing the map directly would insert an empty
  // list for an unknown key.
  size_t entries(const std::string& key) { return pool.cache.count(key) ? pool.cache[key].size() : 0; }
};

TEST_F(NodePoolTest, AnIdleNodeIsHandedOutAgainMovedToItsNewPlace) {
  eng::Node& a = main().addRoot("A");
  eng::Node& b = main().addRoot("B");
  // With B scaled and moved, world and local positions differ: world (5, 6, 0) is local (-2.5, 3,
  // 0) under B. The check further down thus shows that the position passed in is a world position.
  b.setLocalScale({2, 2, 2});
  b.setPosition({10, 0, 0});

  eng::Node& first = pool.CreateObject("coin", coin, {1, 0, 0}, identity, &a);
  eng::Node& second = pool.CreateObject("coin", coin, {2, 0, 0}, identity, &a);
  EXPECT_NE(&first, &second);  // the first is still in use
  EXPECT_EQ(first.parent(), &a);
  EXPECT_NE(first.find("Shine"), nullptr);

  pool.MyDestory(first);
  EXPECT_FALSE(first.activeSelf());
  glm::quat turned = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 0, 1));
  eng::Node& again = pool.CreateObject("coin", coin, {5, 6, 0}, turned, &b);
  EXPECT_EQ(&again, &first);
  EXPECT_TRUE(again.activeSelf());
  EXPECT_EQ(again.parent(), &b);
  EXPECT_NEAR(glm::distance(again.position(), glm::vec3(5, 6, 0)), 0, 1e-5);
  EXPECT_NEAR(again.euler().z, 90, 1e-3);
  // Reuse adds no entry: the list still holds the two nodes made at the start.
  EXPECT_EQ(entries("coin"), 2u);
}

TEST_F(NodePoolTest, ANodeDestroyedByItsUserIsNeverHandedOut) {
  eng::Node& lost = pool.CreateObject("coin", coin, {0, 0, 0});
  pool.MyDestory(lost);
  rt().destroy(lost);  // still there until the frame ends, but not usable
  EXPECT_EQ(pool.FindUsable("coin"), nullptr);
  EXPECT_EQ(entries("coin"), 0u);  // the dead entry is dropped on the way

  eng::Node& fresh = pool.CreateObject("coin", coin, {0, 0, 0});
  EXPECT_NE(&fresh, &lost);
  EXPECT_EQ(pool.FindUsable("unknown"), nullptr);
  pool.MyDestory_Key("unknown");  // nothing to do
}

TEST_F(NodePoolTest, TheSweepDestroysIdleNodesEveryThirtySeconds) {
  step();  // the pool starts: it moves to the persistent scene and begins sweeping
  EXPECT_EQ(pool.node().scene(), &rt().persistentScene());
  rt().time().timeScale = 10;

  eng::Ref<eng::Node> idle(pool.CreateObject("coin", coin, {0, 0, 0}));
  eng::Ref<eng::Node> busy(pool.CreateObject("coin", coin, {0, 0, 0}));
  eng::Ref<eng::Node> dead(pool.CreateObject("coin", coin, {0, 0, 0}));
  pool.MyDestory(*idle);
  rt().destroy(*dead);
  stepSeconds(29);
  EXPECT_TRUE(idle);  // not yet

  stepSeconds(1.5);
  EXPECT_FALSE(idle);
  EXPECT_TRUE(busy);
  EXPECT_EQ(entries("coin"), 2u);  // the busy one, and the dead entry the sweep leaves alone

  // Looking for an idle node drops the dead entry, and as the busy one cannot be used a new node
  // is made: 2 - 1 + 1 = 2.
  eng::Node& next = pool.CreateObject("coin", coin, {0, 0, 0});
  EXPECT_NE(&next, busy.get());
  EXPECT_EQ(entries("coin"), 2u);  // the dead entry gone, the new node added

  pool.MyDestory(next);
  stepSeconds(30.5);  // and again 30 s later
  // In all 29 + 1.5 + 30.5 = 61 seconds have passed, beyond the second sweep at 60, which leaves
  // just the busy node.
  EXPECT_EQ(entries("coin"), 1u);
}

TEST_F(NodePoolTest, KeysDefaultToTheTemplateName) {
  pool.CreateObject(coin, {0, 0, 0});
  pool.CreateObject(coin, {0, 0, 0}, &main().addRoot("Parent"));
  EXPECT_EQ(entries("Coin"), 2u);
  // A template without a path takes its name from its root node.
  EXPECT_EQ(NodePool::TemplateName(makeTemplate("", R"({"name": "Loose"})")), "Loose");
}

TEST_F(NodePoolTest, NodesCanBeReturnedLaterOrAllAtOnce) {
  eng::Node& one = pool.CreateObject("coin", coin, {0, 0, 0});
  eng::Node& two = pool.CreateObject("coin", coin, {0, 0, 0});
  pool.MyDestory(one, 0.5f);
  stepSeconds(0.4);
  EXPECT_TRUE(one.activeSelf());
  stepSeconds(0.2);
  EXPECT_FALSE(one.activeSelf());
  EXPECT_TRUE(two.activeSelf());

  pool.MyDestory(one, 0.5f);  // the delayed return is harmless on a node already back
  // This takes the idle first node back into use, so the call by key has two active nodes to
  // switch off.
  pool.CreateObject("coin", coin, {0, 0, 0});
  pool.MyDestory_Key("coin");
  EXPECT_FALSE(one.activeSelf());
  EXPECT_FALSE(two.activeSelf());
}

TEST_F(NodePoolTest, AnEffectEndsItsNodeTheWayItIsTold) {
  // What is left once the delay is over: whether the node still exists, whether it is active, and
  // whether the pool can hand it out again.
  struct Case {
    const char* type;
    bool exists, active, usable;
  };
  for (Case c : {Case{"nodePoolCollect", true, false, true}, Case{"destroy", false, false, false},
                 Case{"justHide", true, false, true}}) {
    SCOPED_TRACE(c.type);
    eng::Template tpl = puff(c.type, 0.5f);
    pool.MyDestory_Key("Puff");
    // Emptying the list makes each case build a node from its own template; otherwise a node left
    // idle by an earlier case would be reused with the wrong destroyType.
    pool.cache.clear();
    eng::Ref<eng::Node> node(pool.CreateObject(tpl, {0, 0, 0}));
    EXPECT_EQ(node->getComponent<Effect>()->destroyType, *eng::enumFromName<Effect::DestroyType>(c.type));
    stepSeconds(0.4);
    EXPECT_TRUE(node->activeSelf());
    stepSeconds(0.2);
    EXPECT_EQ(bool(node), c.exists);
    // A destroyed node must not be dereferenced, so its active state is read only if it still
    // exists.
    if (node) {
      EXPECT_EQ(node->activeSelf(), c.active);
    }
    EXPECT_EQ(pool.FindUsable("Puff") != nullptr, c.usable);
  }
}

TEST_F(NodePoolTest, ReEnablingAnEffectRestartsItsWait) {
  eng::Template tpl = puff("nodePoolCollect", 1);
  eng::Node& node = pool.CreateObject(tpl, {0, 0, 0});
  stepSeconds(0.5);
  node.setActive(false);
  node.setActive(true);  // half a second before its end
  // Now 0.5 + 0.9 = 1.4 seconds have passed since creation, beyond the first wait of 1, but only
  // 0.9 of the restarted one. Another 0.2 makes 1.1 and ends it.
  stepSeconds(0.9);
  EXPECT_TRUE(node.activeSelf());
  stepSeconds(0.2);
  EXPECT_FALSE(node.activeSelf());
  // Getting the same node back shows that the effect returned it to the pool.
  EXPECT_EQ(&pool.CreateObject(tpl, {3, 0, 0}), &node);
}

TEST_F(NodePoolTest, AnEffectEndsEvenWhenItsParentIsSwitchedOff) {
  eng::Node& parent = main().addRoot("Parent");
  eng::Node& node = pool.CreateObject(puff("nodePoolCollect", 1), {0, 0, 0}, &parent);
  step();
  parent.setActive(false);
  // The wait goes on although the node is inactive through its parent, so a timer that stops with
  // the hierarchy would fail here.
  stepSeconds(1.1);
  EXPECT_FALSE(node.activeSelf());
  parent.setActive(true);
  // The node itself was switched off, so switching the parent on again does not bring it back.
  EXPECT_FALSE(node.activeInHierarchy());
}

TEST_F(NodePoolTest, ADestroyCountdownEndsItsNode) {
  struct Case {
    float tiem;
    double aliveAt, goneAt;
  };
  // A tiem of 0 ends the node within one frame of 1/60 second, so that case has no moment at which
  // to check that it is alive.
  for (Case c : {Case{0, 0, 1 / 60.0}, Case{0.5f, 0.4, 0.6}}) {
    SCOPED_TRACE(c.tiem);
    eng::Node& n = main().addRoot("Countdown");
    n.addComponent<game::Destroy>().tiem = c.tiem;
    eng::Ref<eng::Node> ref(n);
    double start = rt().time().time;
    if (c.aliveAt > 0) {
      stepSeconds(c.aliveAt);
      EXPECT_TRUE(ref);
    }
    // Both times count from the start, so the time already stepped is taken off: about 0.6 - 0.4 =
    // 0.2 in the second case.
    stepSeconds(c.goneAt - (rt().time().time - start));
    EXPECT_FALSE(ref);
  }
}

}  // namespace
