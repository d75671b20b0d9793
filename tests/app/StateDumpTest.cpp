/*
 * Builds a small scene of nodes that share names and checks how the state dump names and lists
 * them. dumpPath turns a node into a text path, findNodeByDumpPath goes back from the path to the
 * node, and dumpState writes the runtime's state as JSON using the same paths. The fixture makes
 * the tree afresh for each test, so a test may move, disable or destroy nodes freely.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/io/StateDump.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Register.h"

namespace {

// The dump goes by the names given in describe, so friendNode appears under "friend".
struct Tagged : eng::Component {
  ENG_COMPONENT(Tagged, eng::Component)
 public:
  float weight = 0.1f;
  eng::Ref<eng::Node> friendNode;
  static void describe(eng::FieldTable<Tagged>& t) {
    t.field("weight", &Tagged::weight).field("friend", &Tagged::friendNode);
  }
};
ENG_REGISTER_COMPONENT(Tagged)

// Main: Room / {Chair, Chair, Lamp / Chair, Chair}, Room (a second root of the same name).
class StateDumpTest : public ::testing::Test {
 protected:
  // Creation order decides the paths: the first Chair stays plain and the second becomes Chair[1].
  // The nodes belong to the runtime; the pointers just give the tests a way to reach them.
  StateDumpTest() {
    rt.createScene("Main");
    room = &rt.createNode("Room");
    chair0 = &room->addChild("Chair");
    chair1 = &room->addChild("Chair");
    lamp = &room->addChild("Lamp");
    lampChair0 = &lamp->addChild("Chair");
    lampChair1 = &lamp->addChild("Chair");
    room1 = &rt.createNode("Room");
    keeper = &rt.createNode("Keeper");
    rt.markPersistent(*keeper);
  }
  eng::Runtime rt{{}};
  eng::Node *room, *chair0, *chair1, *lamp, *lampChair0, *lampChair1, *room1, *keeper;
};

TEST_F(StateDumpTest, LaterSameNamedSiblingsAreIndexed) {
  const std::pair<eng::Node*, const char*> expected[] = {
      {room, "Main/Room"},
      {chair0, "Main/Room/Chair"},
      {chair1, "Main/Room/Chair[1]"},
      {lampChair1, "Main/Room/Lamp/Chair[1]"},
      {room1, "Main/Room[1]"},
      {keeper, "DontDestroyOnLoad/Keeper"},
  };
  for (auto [node, path] : expected) {
    EXPECT_EQ(eng::dumpPath(*node), path);
    EXPECT_EQ(eng::findNodeByDumpPath(rt, path), node) << path;
  }
  // Room[1] has no children, and the lookup must not fall back to the first Room; Chair[2] is one
  // past the last index; a bare scene name is no node.
  EXPECT_EQ(eng::findNodeByDumpPath(rt, "Main/Room[1]/Chair"), nullptr);
  EXPECT_EQ(eng::findNodeByDumpPath(rt, "Main/Room/Chair[2]"), nullptr);
  EXPECT_EQ(eng::findNodeByDumpPath(rt, "Main"), nullptr);
  EXPECT_EQ(eng::findNodeByDumpPath(rt, "Nowhere/Room"), nullptr);
}

TEST_F(StateDumpTest, DestroyedSiblingsNoLongerCount) {
  rt.destroy(*chair0);
  rt.step(1 / 60.f);
  // The index is worked out from the siblings still there: once chair0 is gone, Chair[1] becomes
  // plain Chair.
  EXPECT_EQ(eng::dumpPath(*chair1), "Main/Room/Chair");
}

TEST_F(StateDumpTest, ListsEveryNodeWithItsPathAndState) {
  lamp->setActive(false);
  chair1->setLocalPosition({1, 2, 3});
  room->setLocalPosition({10, 0, 0});
  auto& tag = chair1->addComponent<Tagged>();
  tag.friendNode = lamp;
  tag.setEnabled(false);

  auto d = eng::dumpState(rt, {"", std::string("Floor1")});
  for (const char* key : {"frame", "time", "scenes", "activeScene", "camera", "prefs", "log", "nodes"})
    EXPECT_TRUE(d.contains(key)) << key;
  EXPECT_EQ(d["scenes"], nlohmann::json::array({"Main"}));
  EXPECT_EQ(d["activeScene"], "Floor1");
  EXPECT_TRUE(d["camera"].is_null());

  std::vector<std::string> paths;
  for (auto& n : d["nodes"]) paths.push_back(n["path"]);
  // Parents come before their children, and the persistent Keeper comes first although it was
  // created last.
  EXPECT_EQ(paths, (std::vector<std::string>{"DontDestroyOnLoad/Keeper", "Main/Room", "Main/Room/Chair",
                                             "Main/Room/Chair[1]", "Main/Room/Lamp", "Main/Room/Lamp/Chair",
                                             "Main/Room/Lamp/Chair[1]", "Main/Room[1]"}));
  auto& chair = d["nodes"][3];
  // The parent's x of 10 plus the local 1 gives 11.
  EXPECT_EQ(chair["pos"], nlohmann::json::array({11, 2, 3}));
  EXPECT_EQ(chair["localPos"], nlohmann::json::array({1, 2, 3}));
  EXPECT_EQ(chair["rot"], nlohmann::json::array({0, 0, 0}));
  EXPECT_EQ(chair["scale"], nlohmann::json::array({1, 1, 1}));
  EXPECT_EQ(chair["components"][0]["type"], "Tagged");
  EXPECT_EQ(chair["components"][0]["enabled"], false);
  // Compared as text: 0.1f widened to a double would print as 0.10000000149011612.
  EXPECT_EQ(chair["components"][0]["fields"]["weight"].dump(), "0.1");
  EXPECT_EQ(chair["components"][0]["fields"]["friend"], "Main/Room/Lamp");
  auto& lampChair = d["nodes"][5];
  // The chair's own flag stays true; the inactive Lamp above it turns off activeInHierarchy.
  EXPECT_EQ(lampChair["active"], true);
  EXPECT_EQ(lampChair["activeInHierarchy"], false);
}

TEST_F(StateDumpTest, UnderKeepsOnlyNodesBelowThePrefix) {
  auto d = eng::dumpState(rt, {"Main/Room/Lamp", std::nullopt});
  std::vector<std::string> paths;
  for (auto& n : d["nodes"]) paths.push_back(n["path"]);
  // The node named by the prefix is itself kept.
  EXPECT_EQ(paths,
            (std::vector<std::string>{"Main/Room/Lamp", "Main/Room/Lamp/Chair", "Main/Room/Lamp/Chair[1]"}));
  EXPECT_TRUE(d["activeScene"].is_null());
  EXPECT_EQ(d["scenes"].size(), 1u);  // the rest of the dump stays whole
}

}  // namespace
