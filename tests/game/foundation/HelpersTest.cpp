/*
 * Checks node lookup by name or path, setters for a single coordinate, box tests that ignore
 * depth, the data folder path, sprite alpha, and a button that grows while pressed. Cases that
 * need scenes run on the runtime and main scene of the shared fixture, while the box cases work on
 * plain values. The button cases build a camera, a collider and an event system, then send a
 * finger event and step the frame before reading the scale, so a result read before the step would
 * prove nothing.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "foundation/FindHelper.h"
#include "foundation/MyPath.h"
#include "foundation/MyUtil.h"
#include "foundation/UIChange.h"
#include "game/foundation/GameFixture.h"

namespace {

using game::FindHelper;
using game::MyUtil;

// Test-only component that no node of the tree below starts with, so the first typed lookup has to
// attach it.
struct Marker : eng::Component {
  ENG_COMPONENT(Marker, eng::Component)
 public:
  int value = 0;
};
ENG_REGISTER_COMPONENT(Marker)

class FindHelperTest : public gametest::GameFixture {
 protected:
  // Root
  //   Body
  //     Point        (deep)
  //     Arm
  //       Hand
  //   Point          (direct, after Body)
  //   Ceiling
  //     Lamp
  //       Hook
  eng::Node& root = main().addRoot("Root");
  // The order of these members matters: Body is added before the direct Point, so a plain
  // depth-first walk from Root would meet the deep Point first and fail the preference test.
  eng::Node& body = root.addChild("Body");
  eng::Node& deepPoint = body.addChild("Point");
  eng::Node& hand = body.addChild("Arm").addChild("Hand");
  eng::Node& directPoint = root.addChild("Point");
  eng::Node& hook = root.addChild("Ceiling").addChild("Lamp").addChild("Hook");
};

TEST_F(FindHelperTest, FindsByNameAtAnyDepthPreferringADirectChild) {
  EXPECT_EQ(FindHelper::FindChild(root, "Point"), &directPoint);
  // Seen from Body the deep Point is itself a direct child, so the same name gives the other node.
  EXPECT_EQ(FindHelper::FindChild(body, "Point"), &deepPoint);
  EXPECT_EQ(FindHelper::FindChild(root, "Hand"), &hand);
  EXPECT_EQ(FindHelper::FindChild(root, "Root"), nullptr);  // not the parent itself
  EXPECT_EQ(FindHelper::FindChild(root, "Nope"), nullptr);

  directPoint.setActive(false);  // inactive nodes are found too
  EXPECT_EQ(FindHelper::FindChild(root, "Point"), &directPoint);
}

TEST_F(FindHelperTest, APathIsTriedBelowTheParentThenBelowEachDescendant) {
  // Lamp has no reference of its own in the fixture, so it is reached as the parent of Hook.
  EXPECT_EQ(FindHelper::FindChild(root, "Ceiling/Lamp"), hook.parent());
  EXPECT_EQ(FindHelper::FindChild(root, "Lamp/Hook"), &hook);  // Lamp is not a child of Root
  EXPECT_EQ(FindHelper::FindChild(root, "Arm/Hand"), &hand);
  // Both names exist, but Hand lies under Arm: each step of a path must be a child of the step
  // before it.
  EXPECT_EQ(FindHelper::FindChild(root, "Lamp/Hand"), nullptr);
}

TEST_F(FindHelperTest, TheComponentFormAddsTheComponentWhenMissing) {
  Marker* added = FindHelper::FindChild<Marker>(root, "Hand");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(&added->node(), &hand);
  added->value = 7;
  // The second lookup has to return the component attached by the first; the count of one below
  // rules out a duplicate on the node.
  EXPECT_EQ(FindHelper::FindChild<Marker>(root, "Hand"), added);
  EXPECT_EQ(hand.getComponents<Marker>().size(), 1u);
  // With no node of that name there is nothing to attach to, so the result is null.
  EXPECT_EQ(FindHelper::FindChild<Marker>(root, "Nope"), nullptr);
}

using MyUtilTest = gametest::GameFixture;

TEST_F(MyUtilTest, OneCoordinateChangesTheOthersStay) {
  eng::Node& parent = main().addRoot("Parent");
  parent.setPosition({10, 20, 30});
  parent.setLocalScale({2, 2, 2});
  eng::Node& n = parent.addChild("N");
  // The parent's offset and scale make world and local values differ (10 + 2 * 1 = 12 in x), so a
  // setter that mixed up the two spaces would be caught.
  n.setLocalPosition({1, 2, 3});  // world (12, 24, 36)

  MyUtil::SetX(n, 0);
  EXPECT_EQ(n.position(), glm::vec3(0, 24, 36));
  MyUtil::SetY(n, -4);
  MyUtil::SetZ(n, 5);
  EXPECT_EQ(n.position(), glm::vec3(0, -4, 5));

  MyUtil::SetLocalX(n, 1);
  MyUtil::SetLocalY(n, 1);
  // The z of -12.5 is the world z of 5 brought into the parent's space: (5 - 30) / 2.
  EXPECT_EQ(n.localPosition(), glm::vec3(1, 1, -12.5f));
  MyUtil::SetLocalZ(n, 0);
  EXPECT_EQ(n.localPosition(), glm::vec3(1, 1, 0));
}

TEST(MyUtil, TopAndBottomPointsOfABox) {
  // Bounds are given as centre and half size, so this box reaches from 1.5 to 2.5 in y, and both
  // points keep the centre's x and z.
  eng::Bounds box{{1, 2, 3}, {4, 0.5f, 6}};
  EXPECT_EQ(MyUtil::GetUpPoint(box), glm::vec3(1, 2.5f, 3));
  EXPECT_EQ(MyUtil::GetDownPoint(box), glm::vec3(1, 1.5f, 3));
}

TEST(MyUtil, BoxTestsIgnoreDepth) {
  const eng::Bounds box{{0, 0, 0}, {1, 1, 0.1f}};  // x and y from -1 to 1, thin in z

  // The points expected inside have z values of 50, -9 and 3, far beyond the box's 0.1, so they
  // pass only if z is left out. Edges and corners count as inside: x = 1 is in, 1.001 is out.
  struct PointCase {
    const char* name;
    glm::vec3 point;
    bool inside;
  };
  for (const PointCase& c :
       {PointCase{"centre far behind", {0, 0, 50}, true}, PointCase{"on the right edge", {1, 0, -9}, true},
        PointCase{"on a corner", {-1, 1, 3}, true}, PointCase{"just outside", {1.001f, 0, 0}, false},
        PointCase{"above", {0, 1.5f, 0}, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MyUtil::Contains_IgnoreZ(box, c.point), c.inside);
  }

  // Boxes overlap when their centres are no further apart, in x and in y, than the sum of their
  // half sizes. Here 2 = 1 + 1 still counts as touching, while 2.01 in x or 2.5 in y is a gap.
  struct BoxCase {
    const char* name;
    eng::Bounds other;
    bool overlap;
  };
  for (const BoxCase& c :
       {BoxCase{"touching along the right edge, far behind", {{2, 0, 40}, {1, 1, 0.1f}}, true},
        BoxCase{"touching at a corner", {{2, 2, -5}, {1, 1, 1}}, true},
        BoxCase{"inside, in front", {{0, 0, -3}, {0.2f, 0.2f, 0.2f}}, true},
        BoxCase{"a gap to the right", {{2.01f, 0, 0}, {1, 1, 1}}, false},
        BoxCase{"a gap below", {{0, -2.5f, 0}, {1, 1, 1}}, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MyUtil::Intersects_IgnoreZ(box, c.other), c.overlap);
    // Swapping the two boxes must not change the answer.
    EXPECT_EQ(MyUtil::Intersects_IgnoreZ(c.other, box), c.overlap);
  }
}

using MyPathTest = gametest::GameFixture;

TEST_F(MyPathTest, TheDataFolderFollowedByASlash) {
  // The folder is removed first, so that finding it afterwards shows that asking for the path
  // brings it back.
  std::filesystem::remove_all(dataDir());
  EXPECT_EQ(game::MyPath::_MyPath(rt()), dataDir().string() + "/");
  EXPECT_TRUE(std::filesystem::is_directory(dataDir()));
  // With an empty configuration the path falls back to the current directory, still ending in a
  // slash.
  eng::Runtime bare({});
  EXPECT_EQ(game::MyPath::_MyPath(bare), "./");
}

}  // namespace

namespace {

using HelpersTest = gametest::GameFixture;

TEST_F(HelpersTest, SetColorAKeepsTheColourAndSetsTheAlpha) {
  auto& sprite = main().addRoot("S").addComponent<eng::SpriteRenderer>();
  // Three different colour values, so that a swapped or overwritten channel would show.
  sprite.color = {0.2f, 0.4f, 0.6f, 1};
  MyUtil::SetColorA(sprite, 0.25f);
  EXPECT_EQ(sprite.color, (eng::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

TEST_F(HelpersTest, UIChangeGrowsWhileTheFingerIsOverIt) {
  auto& cam = main().addRoot("Main Camera");
  cam.setPosition({0, 0, -10});
  cam.addComponent<eng::Camera>().isMain = true;
  auto& button = main().addRoot("Button");
  button.addComponent<eng::BoxCollider>().size = {2, 2, 1};
  button.addComponent<game::UIChange>();
  // The event system has to be there before the finger goes down, and the step lets the new
  // components start first.
  eng::EventSystem::ensure(rt());
  step();

  rt().input().fingerDown(0, {960, 540});  // the screen's centre: world (0, 0)
  step();
  EXPECT_EQ(button.localScale(), glm::vec3(1.2f));
  rt().input().fingerMove(0, {100, 100});  // off the button
  step();
  // Sliding off is enough to shrink the button, although the finger is still down.
  EXPECT_EQ(button.localScale(), glm::vec3(1));
  rt().input().fingerUp(0);
  // The release happens away from the button and must leave its size alone.
  step(2);
  EXPECT_EQ(button.localScale(), glm::vec3(1));
}

// A floor button is small in the panel (0.55); pressed, it grows from that size, and the building is
// hidden while the finger is still on it: shown again, the button is back at its own size.
TEST_F(HelpersTest, UIChangeGrowsFromItsOwnSizeAndShrinksBackWhenHidden) {
  auto& cam = main().addRoot("Main Camera");
  cam.setPosition({0, 0, -10});
  cam.addComponent<eng::Camera>().isMain = true;
  auto& panel = main().addRoot("Panel");
  auto& button = panel.addChild("Button");
  button.setLocalScale({0.55f, 0.55f, 1});
  button.addComponent<eng::BoxCollider>().size = {2, 2, 1};
  button.addComponent<game::UIChange>();
  eng::EventSystem::ensure(rt());
  step();

  rt().input().fingerDown(0, {960, 540});
  step();
  // Growth multiplies the button's own scale, 0.55 * 1.2 = 0.66 in x and y and 1 * 1.2 in z,
  // instead of setting a fixed 1.2.
  EXPECT_EQ(button.localScale(), glm::vec3(0.55f * 1.2f, 0.55f * 1.2f, 1.2f));
  panel.setActive(false);  // the floor is shown, the building hidden
  // No step comes between hiding and this check, so the size has to be restored within setActive
  // itself.
  EXPECT_EQ(button.localScale(), glm::vec3(0.55f, 0.55f, 1));
  // The finger lifts while the button is hidden, so getting back to the right size must not depend
  // on the button hearing the release.
  rt().input().fingerUp(0);
  step(2);
  panel.setActive(true);
  step();
  EXPECT_EQ(button.localScale(), glm::vec3(0.55f, 0.55f, 1));
}

}  // namespace
