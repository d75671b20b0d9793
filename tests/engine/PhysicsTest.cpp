/*
 * Pins down what the physics queries and the colliders answer for hand-placed shapes, with numbers
 * small enough to check on paper. The fixture owns a runtime with one scene, its helpers hang
 * colliders on named nodes, and the tests ask either the physics world or the collider itself.
 * Lists of hits are reduced to node names, so that one comparison checks both membership and
 * order. Timing matters throughout: node moves reach the next query at once, while a collider
 * field edited after a reading waits for syncTransforms() or a stepped frame. The last test needs
 * no runtime and checks the plain bounds arithmetic.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"

namespace {

using glm::vec2;
using glm::vec3;
using Names = std::vector<std::string>;

constexpr vec2 kDown{0, -1};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { rt.createScene("Main"); }

  // The position is set after parenting and is a world position, whatever the parent's own place
  // or scale. A child asked for at x = 10 under a parent at x = 10 sits on the parent, not at 20.
  eng::Node& node(const std::string& name, vec3 pos = vec3(0), eng::Node* parent = nullptr) {
    eng::Node& n = parent ? parent->addChild(name) : rt.createNode(name);
    n.setPosition(pos);
    return n;
  }
  // Gives the collider back rather than the node, so that a test can edit its fields and still
  // reach the node through node(). The size is a plain field written after the component is added,
  // which needs no sync as long as no query comes between.
  eng::BoxCollider2D& box2D(const std::string& name, vec3 pos, vec2 size, eng::Node* parent = nullptr) {
    auto& c = node(name, pos, parent).addComponent<eng::BoxCollider2D>();
    c.size = size;
    return c;
  }
  eng::BoxCollider& box3D(const std::string& name, vec3 pos, vec3 size = vec3(1)) {
    auto& c = node(name, pos).addComponent<eng::BoxCollider>();
    c.size = size;
    return c;
  }

  // Keeps order and repeats, so comparing the result with a list checks sorting as well as
  // membership. Colliders that a test has to tell apart need different node names.
  static Names names(const std::vector<eng::RaycastHit2D>& hits) {
    Names out;
    for (auto& h : hits) out.push_back(h.collider->node().name());
    return out;
  }
  static Names names(const std::vector<eng::RaycastHit>& hits) {
    Names out;
    for (auto& h : hits) out.push_back(h.collider->node().name());
    return out;
  }
  static Names names(const std::vector<eng::Collider2D*>& colliders) {
    Names out;
    for (auto* c : colliders) out.push_back(c->node().name());
    return out;
  }

  // Must stay declared before the reference below: members are initialised in declaration order,
  // and physics is bound by calling into rt.
  eng::Runtime rt{eng::Runtime::Config{}};
  eng::Physics& physics = rt.physics();
};

// The ray starts at y = 0.5. Around spans y from -1 to 1 and contains the start, so it answers
// distance 0 with the start itself as the point. Mid has its top at -2.5, which gives 3, and Far's
// rim is at -5.5, which gives 6. Aside covers x from 4 to 6 and is missed.
TEST_F(PhysicsTest, RayCast2DListsHitsNearestFirstWithContainingShapeAtZero) {
  node("Far", {0, -6, 0}).addComponent<eng::CircleCollider2D>();  // enabled first, hit last
  box2D("Around", {0, 0, 0}, {2, 2});
  box2D("Mid", {0, -3, 0}, {2, 1});
  box2D("Aside", {5, -3, 0}, {2, 1});

  auto hits = physics.raycast2DAll({0, 0.5f}, kDown);
  ASSERT_EQ(names(hits), (Names{"Around", "Mid", "Far"}));
  EXPECT_FLOAT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[0].point, vec2(0, 0.5f));
  EXPECT_FLOAT_EQ(hits[1].distance, 3);
  EXPECT_NEAR(hits[1].point.y, -2.5f, 1e-5);
  EXPECT_FLOAT_EQ(hits[2].distance, 6);

  // A reach of 4 falls between Mid at 3 and Far at 6, so only the last hit drops out.
  EXPECT_EQ(names(physics.raycast2DAll({0, 0.5f}, kDown, 4)), (Names{"Around", "Mid"}));
  EXPECT_EQ(names(physics.raycast2DAll({0, 0.5f}, {0, -7})), (Names{"Around", "Mid", "Far"}))
      << "the direction is normalised";
  ASSERT_TRUE(physics.raycast2D({0, 0.5f}, kDown));
  EXPECT_EQ(physics.raycast2D({0, 0.5f}, kDown)->collider->node().name(), "Around");
  EXPECT_FALSE(physics.raycast2D({9, 0}, kDown));
}

// The ground is created first but lies farther away, so distance must win over enable order. The
// shelf's top is at 1.1, 2.9 below the start, and the ground's top is at -2.5, 6.5 below it. The
// shelf ends at x = 1.5, so the cast at x = 5 meets the ground alone.
TEST_F(PhysicsTest, DownwardCastThroughShelfMeetsShelfBeforeGround) {
  box2D("GroundLine", {0, -3, 0}, {20, 1});
  box2D("Shelf", {0, 1, 0}, {3, 0.2f});

  auto hits = physics.raycast2DAll({0.5f, 4}, kDown);
  ASSERT_EQ(names(hits), (Names{"Shelf", "GroundLine"}));
  EXPECT_NEAR(hits[0].distance, 2.9f, 1e-5);
  EXPECT_NEAR(hits[1].distance, 6.5f, 1e-5);
  EXPECT_NEAR(hits[1].point.y, -2.5f, 1e-5);

  EXPECT_EQ(names(physics.raycast2DAll({5, 4}, kDown)), (Names{"GroundLine"})) << "beside the shelf";
}

// The start lies inside all three boxes, so every distance is 0 and the tie rules decide. Smaller
// z comes first, which puts B ahead, then the order of enabling separates A from C. Point overlaps
// have no distance and follow the same two rules.
TEST_F(PhysicsTest, EqualDistancesPutNearerViewerFirstThenEnableOrder) {
  auto& a = box2D("A", {0, 0, 0}, {2, 2});
  box2D("B", {0, 0, -1}, {2, 2});
  box2D("C", {0, 0, 0}, {2, 2});
  EXPECT_EQ(names(physics.raycast2DAll({0, 0}, kDown)), (Names{"B", "A", "C"}));
  EXPECT_EQ(names(physics.overlapPointAll2D({0, 0})), (Names{"B", "A", "C"}));

  a.setEnabled(false);
  a.setEnabled(true);  // now enabled after C
  EXPECT_EQ(names(physics.raycast2DAll({0, 0}, kDown)), (Names{"B", "C", "A"}));
  EXPECT_EQ(names(physics.overlapPointAll2D({0, 0})), (Names{"B", "C", "A"}));
}

// Each case switches the same item off by another route and expects every kind of query to lose it
// and then find it again.
TEST_F(PhysicsTest, SwitchedOffCollidersTakePartInNothingUntilSwitchedBackOn) {
  struct Case {
    const char* what;
    std::function<void(eng::Node& parent, eng::Node& item, bool on)> toggle;
  };
  const Case cases[] = {
      {"collider disabled",
       [](eng::Node&, eng::Node& item, bool on) {
         // The item carries a 2D and a 3D collider, and both have to be switched, or part of the
         // answers below would stay true.
         item.getComponent<eng::BoxCollider2D>()->setEnabled(on);
         item.getComponent<eng::BoxCollider>()->setEnabled(on);
       }},
      {"node inactive", [](eng::Node&, eng::Node& item, bool on) { item.setActive(on); }},
      {"parent inactive", [](eng::Node& parent, eng::Node&, bool on) { parent.setActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Node& parent = node(std::string("Parent ") + c.what);
    eng::Node& item = box2D("Item", {0, 0, 0}, {1, 1}, &parent).node();
    item.addComponent<eng::BoxCollider>();
    // Asks one query of each kind, so a single comparison shows which of them disagrees. The first
    // four can only find the 2D box, the last only the 3D one.
    auto found = [&] {
      return std::vector<bool>{!physics.raycast2DAll({0, 5}, kDown).empty(),
                               physics.overlapPoint2D({0, 0}) != nullptr,
                               physics.overlapBox2D({{0, 0, 0}, {1, 1, 0}}) != nullptr,
                               physics.overlapCircle2D({0, 0}, 1) != nullptr,
                               physics.raycast({{0, 0, -5}, {0, 0, 1}}).has_value()};
    };
    EXPECT_EQ(found(), std::vector<bool>(5, true));
    c.toggle(parent, item, false);
    EXPECT_EQ(found(), std::vector<bool>(5, false));
    c.toggle(parent, item, true);
    EXPECT_EQ(found(), std::vector<bool>(5, true));
    // Takes the item away with its parent before the next case puts another at the same spot. A
    // leftover would keep the answers true while the new item is switched off.
    rt.destroy(parent);
    rt.step(1 / 60.f);
  }
}

// One collider is destroyed as a component and the other through its node. Queries must pass over
// both before any frame has run, while the counts are checked only after a step.
TEST_F(PhysicsTest, DestroyedCollidersAreSkippedAtOnce) {
  auto& shape = box2D("Shape", {0, 0, 0}, {1, 1});
  auto& box = box3D("Box", {0, 0, 0});
  rt.destroy(shape);
  rt.destroy(box.node());
  EXPECT_TRUE(physics.raycast2DAll({0, 5}, kDown).empty());
  EXPECT_FALSE(physics.raycast({{0, 0, -5}, {0, 0, 1}}));
  rt.step(1 / 60.f);
  EXPECT_EQ(physics.collider2DCount(), 0u);
  EXPECT_EQ(physics.boxCount(), 0u);
}

TEST_F(PhysicsTest, BoxShapesFollowRotationScaleAndMirroring) {
  struct Case {
    const char* what;
    vec3 euler, scale;
    vec2 offset;
    std::vector<vec2> inside, outside;
  };
  const Case cases[] = {
      {"turned 45 degrees",
       {0, 0, 45},
       {1, 1, 1},
       {0, 0},
       {{0.68f, 0}, {0, -0.68f}},
       {{0.45f, 0.45f}, {0.75f, 0}}},
      {"stretched in x", {0, 0, 0}, {3, 1, 1}, {0, 0}, {{1.4f, 0}, {-1.5f, 0.5f}}, {{0, 0.6f}, {1.6f, 0}}},
      {"stretched, then turned 90", {0, 0, 90}, {3, 1, 1}, {0, 0}, {{0, 1.4f}}, {{1.4f, 0}}},
      {"half turn about y mirrors the offset", {0, 180, 0}, {1, 1, 1}, {1, 0}, {{-1, 0}}, {{1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& box = box2D(c.what, {0, 0, 0}, {1, 1});
    box.offset = c.offset;
    box.node().setEuler(c.euler);
    box.node().setLocalScale(c.scale);
    for (vec2 p : c.inside) EXPECT_TRUE(box.overlapPoint(p)) << p.x << "," << p.y;
    for (vec2 p : c.outside) EXPECT_FALSE(box.overlapPoint(p)) << p.x << "," << p.y;
    box.setEnabled(false);
  }
}

TEST_F(PhysicsTest, TurnedBoxBoundsAndRayFollowTheCorner) {
  auto& box = box2D("Diamond", {0, 0, 2}, {1, 1});
  box.node().setEuler({0, 0, 45});
  const float half = std::sqrt(0.5f);
  eng::Bounds b = box.bounds();
  EXPECT_NEAR(b.extents.x, half, 1e-5);
  EXPECT_NEAR(b.extents.y, half, 1e-5);
  EXPECT_EQ(b.center.z, 2) << "2D bounds sit at the node's depth";
  EXPECT_EQ(b.extents.z, 0);

  auto hit = physics.raycast2D({0, 5}, kDown);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 5 - half, 1e-5);
  // At x = 0.6 the diamond's edge is at y = 0.107, 4.89 below the start and out of reach. Its
  // bounds have their top at 0.707, only 4.29 below, so a cast that tested the bounds alone would
  // wrongly hit.
  EXPECT_FALSE(physics.raycast2D({0.6f, 5}, kDown, 4.3f)) << "the corner is lower off-centre";

  auto& parent = node("Scaled parent", {10, 0, 0});
  parent.setLocalScale({2, 2, 1});
  // The parent's scale doubles the unit box to x from 9 to 11, which places 10.9 inside and 11.1
  // outside.
  auto& child = box2D("Child", {10, 0, 0}, {1, 1}, &parent);
  EXPECT_TRUE(child.overlapPoint({10.9f, 0.9f}));
  EXPECT_FALSE(child.overlapPoint({11.1f, 0}));
}

// In the turned box a point is inside while |x| + |y| stays within 0.707: (0.6, 0) passes, and
// (0.45, 0.45) with its sum of 0.9 does not. The turn is about z, so the depth extent stays 0.5.
TEST_F(PhysicsTest, TurnedAndScaledBoxesArePickedByTheirTrueShape) {
  auto& turned = box3D("Turned", {0, 0, 0});
  turned.node().setEuler({0, 0, 45});
  EXPECT_NEAR(turned.worldBounds().extents.x, std::sqrt(0.5f), 1e-5);
  EXPECT_NEAR(turned.worldBounds().extents.z, 0.5f, 1e-5);
  EXPECT_TRUE(physics.raycast({{0.6f, 0, -5}, {0, 0, 1}}));
  EXPECT_FALSE(physics.raycast({{0.45f, 0.45f, -5}, {0, 0, 1}}))
      << "inside the world box, outside the turned box";

  auto& scaled = box3D("Scaled", {10, 0, 0});
  // The scale gives half sizes of 1 in x and 2 in z. The box covers x from 9 to 11 and its near
  // face is at z = -2, which is 3 from the start at -5.
  scaled.node().setLocalScale({2, 1, 4});
  auto hit = physics.raycast({{10.9f, 0, -5}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &scaled);
  EXPECT_NEAR(hit->distance, 3, 1e-5);
  EXPECT_NEAR(hit->point.z, -2, 1e-5);
  EXPECT_FALSE(physics.raycast({{11.1f, 0, -5}, {0, 0, 1}}));
}

TEST_F(PhysicsTest, ConcavePolygonContainsItsArmsButNotItsNotch) {
  // A U: two arms rising from a base, the notch between them open at the top.
  auto& u = node("U", {10, 0, 0}).addComponent<eng::PolygonCollider2D>();
  u.points = {{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-2, 3}};
  struct Case {
    vec2 local;
    bool inside;
  };
  // Points on the outline count as inside: (0, 1) on the floor of the notch, (2, 1.5) on the outer
  // side and (-1, 2) on an arm's inner side. (0, 2) is within the bounds but in the open notch.
  const Case cases[] = {
      {{0, 0.5f}, true}, {{1.5f, 2}, true}, {{-1.5f, 2.9f}, true}, {{0, 2}, false}, {{0, 1}, true},
      {{2, 1.5f}, true}, {{3, 1}, false},   {{0, -0.1f}, false},   {{-1, 2}, true},
  };
  // The points are local to the node at x = 10, so the query shifts them there.
  for (const Case& c : cases)
    EXPECT_EQ(u.overlapPoint(c.local + vec2(10, 0)), c.inside) << c.local.x << "," << c.local.y;

  // Down the middle the ray falls from 5 to the base's top at 1, a distance of 4. Over the arm at
  // local x = 1.5 it stops at 3, a distance of 2.
  auto intoNotch = physics.raycast2D({10, 5}, kDown);
  ASSERT_TRUE(intoNotch);
  EXPECT_NEAR(intoNotch->distance, 4, 1e-5) << "through the notch down to the base";
  auto ontoArm = physics.raycast2D({11.5f, 5}, kDown);
  ASSERT_TRUE(ontoArm);
  EXPECT_NEAR(ontoArm->distance, 2, 1e-5);
}

// The line runs from (0, -2) up to (4, 0) and passes (2, -1), so a ray from y = 5 travels 6. A
// start exactly on the line hits at 0, while one below it finds nothing further down.
TEST_F(PhysicsTest, EdgeIsCrossedByDownwardRayAndTouchedOnlyOnTheLine) {
  auto& floor = node("GroundLine").addComponent<eng::EdgeCollider2D>();
  floor.points = {{-4, 0}, {0, -2}, {4, 0}};

  auto hit = physics.raycast2D({2, 5}, kDown);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 6, 1e-5);
  EXPECT_NEAR(hit->point.y, -1, 1e-5);
  EXPECT_FALSE(physics.raycast2D({-5, 5}, kDown)) << "beyond the line's end";
  EXPECT_FALSE(physics.raycast2D({2, -3}, kDown)) << "already below the line";
  auto fromLine = physics.raycast2D({2, -1}, kDown);
  ASSERT_TRUE(fromLine);
  EXPECT_EQ(fromLine->distance, 0);

  EXPECT_TRUE(floor.overlapPoint({2, -1}));
  EXPECT_TRUE(floor.overlapPoint({0, -2}));
  // Only 0.01 above the line is already a miss, so any tolerance for touching has to stay smaller
  // than that.
  EXPECT_FALSE(floor.overlapPoint({2, -0.99f}));
  EXPECT_FALSE(floor.overlapPoint({0, -1})) << "an edge has no inside";
  eng::Bounds b = floor.bounds();
  EXPECT_EQ(b.min(), vec3(-4, -2, 0));
  EXPECT_EQ(b.max(), vec3(4, 0, 0));
}

// A circle stays round under an uneven scale and takes the larger factor: the default radius of
// 0.5 becomes 1.5 in x too, although x is scaled by 1. The ray from x = -5 therefore meets the rim
// at -1.5 after 3.5.
TEST_F(PhysicsTest, CircleGrowsWithTheLargerScale) {
  auto& ball = node("Ball").addComponent<eng::CircleCollider2D>();
  ball.node().setLocalScale({1, 3, 1});
  EXPECT_FLOAT_EQ(ball.worldRadius(), 1.5f);
  EXPECT_TRUE(ball.overlapPoint({1.4f, 0}));
  EXPECT_FALSE(ball.overlapPoint({0, 1.6f}));
  auto hit = physics.raycast2D({-5, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.5f, 1e-5);
}

TEST_F(PhysicsTest, LayerMasksSelectByNodeLayer) {
  auto& a = box2D("A", {0, 0, 0}, {1, 1});
  auto& b = box2D("B", {0, -2, 0}, {1, 1});
  auto& c = box2D("C", {0, -4, 0}, {1, 1});
  b.node().setLayer(5);
  c.node().setLayer(31);
  // A 3D box on the same nodes lets one table of masks check the 2D and the 3D queries together.
  for (auto* n : {&a.node(), &b.node(), &c.node()}) n->addComponent<eng::BoxCollider>();
  struct Case {
    uint32_t mask;
    Names expected;
  };
  // Layer 31 is the highest bit of the 32-bit mask, and an empty mask must select nothing.
  const Case cases[] = {{eng::AllLayers, {"A", "B", "C"}},
                        {eng::layerBit(5), {"B"}},
                        {eng::layerBit(0) | eng::layerBit(31), {"A", "C"}},
                        {0, {}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mask);
    EXPECT_EQ(names(physics.raycast2DAll({0, 5}, kDown, INFINITY, k.mask)), k.expected);
    // Bounds are given as centre and half size, so this box covers y from -5 to 1 and takes in all
    // three colliders. They share one depth, so enable order decides the list.
    EXPECT_EQ(names(physics.overlapBoxAll2D({{0, -2, 0}, {1, 3, 0}}, k.mask)), k.expected);
    EXPECT_EQ(names(physics.raycastAll({{0, 5, 0}, {0, -1, 0}}, INFINITY, k.mask)), k.expected);
  }
  a.node().setLayer(5);
  rt.step(1 / 60.f);
  EXPECT_EQ(names(physics.raycast2DAll({0, 5}, kDown, INFINITY, eng::layerBit(5))), (Names{"A", "B"}))
      << "the next frame reads the new layer";
}

TEST_F(PhysicsTest, QueriesSeeMovesAtOnceAndFieldEditsAfterSyncOrNextFrame) {
  auto& parent = node("Parent");
  auto& box = box2D("Box", {0, 0, 0}, {1, 1}, &parent);
  auto& poly = node("Poly", {0, -10, 0}).addComponent<eng::PolygonCollider2D>();
  auto& pick = box3D("Pick", {20, 0, 0});
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<bool()> seen;
    bool seenAtOnce = false;  // moves, parent moves and layer changes; field edits wait for a sync
  };
  // The cases build on each other and must keep their order. The box goes to (5, 0), its parent
  // lifts it to (5, 10), the new size stretches it to x = 7 so that 6.9 is inside, and the offset
  // raises it to y = 12, where the layer case looks for it.
  const Case cases[] = {
      {"node moved",
       [&] {
         box.node().setPosition({5, 0, 0});
       },
       [&] {
         return physics.overlapPoint2D({5, 0}) == &box;
       },
       true},
      {"parent moved",
       [&] {
         parent.setPosition({0, 10, 0});
       },
       [&] {
         return physics.overlapPoint2D({5, 10}) == &box;
       },
       true},
      {"size changed",
       [&] {
         box.size = {4, 1};
       },
       [&] {
         return physics.overlapPoint2D({6.9f, 10}) == &box;
       }},
      {"offset changed",
       [&] {
         box.offset = {0, 2};
       },
       [&] {
         return physics.overlapPoint2D({6.9f, 12}) == &box;
       }},
      {"points changed",
       [&] {
         poly.points = {{0, -1}, {3, -1}, {3, 1}};
       },
       [&] {
         return physics.overlapPoint2D({2, -10}) == &poly;
       }},
      {"box centre changed",
       [&] {
         pick.center = {1, 0, 0};
       },
       [&] {
         return physics.raycast({{21, 0, -5}, {0, 0, 1}}).has_value();
       }},
      {"layer changed", [&] { box.node().setLayer(3); },
       [&] {
         return physics.overlapPoint2D({6.9f, 12}, eng::layerBit(3)) == &box;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Shows that the answer really changes, and also makes sure that the colliders have been read
    // in this frame before the edit. Without such a reading, a field edit could be picked up at
    // once and the check below would fail.
    EXPECT_FALSE(c.seen());
    c.change();
    if (c.seenAtOnce) {
      EXPECT_TRUE(c.seen()) << "a move is seen by the next query";
      continue;
    }
    EXPECT_FALSE(c.seen()) << "field edits are read with the next reading of the colliders";
    physics.syncTransforms();
    EXPECT_TRUE(c.seen());
  }

  box.node().setPosition({-5, 0, 0});
  rt.step(1 / 60.f);
  // The offset of 2 from the earlier case still holds, so a node at y = 0 has its box centred at y
  // = 2.
  EXPECT_EQ(physics.overlapPoint2D({-5, 2}, eng::layerBit(3)), &box)
      << "a new frame reads the colliders again";

  // Edits of every kind of field, none of them moving a node, are seen in the next frame.
  box.size = {1, 9};
  pick.size = {1, 9, 1};
  poly.points = {{0, -1}, {3, -1}, {3, 4}};
  // Asked before the step, so that the old reading is in place. The box then spans y from 1.5 to
  // 2.5, and after the step from -2.5 to 6.5, which takes in y = 5.
  EXPECT_NE(physics.overlapPoint2D({-5, 5}, eng::layerBit(3)), &box);
  rt.step(1 / 60.f);
  EXPECT_EQ(physics.overlapPoint2D({-5, 5}, eng::layerBit(3)), &box);
  EXPECT_EQ(physics.overlapPoint2D({2.9f, -7}), &poly);
  ASSERT_TRUE(physics.raycast({{21, 4, -5}, {0, 0, 1}}));
}

TEST_F(PhysicsTest, AMovedFloorRootCarriesItsCollidersWhetherOrNotTheyWereAskedMeanwhile) {
  auto& floor = node("Floor");
  // The walls carry no colliders and only make the tree under the floor large.
  for (int i = 0; i < 64; ++i) node("Wall" + std::to_string(i), vec3(0), &floor);  // a floor-sized tree
  auto& asked = box2D("Asked", {0, 0, 0}, {1, 1}, &floor);
  auto& left = box2D("Left", {3, 0, 0}, {1, 1}, &floor);
  auto& pick = node("Pick", {6, 0, 0}, &floor).addComponent<eng::BoxCollider>();
  // The first reading, made before any move, gives the moves below something to carry along.
  ASSERT_EQ(physics.overlapPoint2D({0, 0}), &asked);
  for (float x : {10.f, 25.f, -7.f}) {
    SCOPED_TRACE(x);
    floor.setPosition({x, 0, 0});
    // Only this collider is read between the move and the query. It must not be shifted a second
    // time when the others catch up, and Left and Pick must still arrive at x + 3 and x + 6.
    EXPECT_EQ(asked.bounds().center, vec3(x, 0, 0));  // read at once, between the move and the query
    EXPECT_EQ(physics.overlapPoint2D({x, 0}), &asked);
    EXPECT_EQ(physics.overlapPoint2D({x + 3, 0}), &left);
    EXPECT_EQ(physics.raycastAll({{x + 6, 0, -5}, {0, 0, 1}}).size(), 1u);
    EXPECT_EQ(physics.overlapPoint2D({x - 20, 0}), nullptr);
  }
  // The floor stands at x = -7, and a quarter turn about z swings Left from 3 along x to 3 along
  // y, at (-7, 3), and Pick to (-7, 6).
  floor.setEuler({0, 0, 90});  // a turn is no plain move: everything below is read again
  EXPECT_EQ(physics.overlapPoint2D({-7, 3}), &left);
  EXPECT_TRUE(pick.intersectRay({{-7, 6, -5}, {0, 0, 1}}));
}

// A collider asked directly reads its node's present place without waiting for a sync, and the
// world's queries must agree with it afterwards.
TEST_F(PhysicsTest, ColliderMethodsAnswerForThePresentAndUpdateTheQueries) {
  auto& box = box2D("Box", {0, 0, 0}, {1, 1});
  auto& pick = box3D("Pick", {0, 0, 0});
  EXPECT_EQ(physics.overlapPoint2D({0, 0}), &box);  // this frame's reading
  box.node().setPosition({5, 0, 0});
  pick.node().setPosition({5, 0, 0});
  EXPECT_TRUE(box.overlapPoint({5, 0}));
  EXPECT_EQ(box.bounds().center, vec3(5, 0, 0));
  EXPECT_EQ(pick.worldBounds().center, vec3(5, 0, 0));
  ASSERT_TRUE(pick.intersectRay({{5, 0, -5}, {0, 0, 1}}));
  EXPECT_EQ(physics.overlapPoint2D({5, 0}), &box) << "asking the collider brought the queries up to date";
  EXPECT_EQ(physics.raycast({{5, 0, -5}, {0, 0, 1}})->collider, &pick);

  // Being disabled removes the box from the queries, not its knowledge of its own shape, so
  // bounds() follows the move while the point query finds nothing.
  box.setEnabled(false);
  box.node().setPosition({9, 0, 0});
  EXPECT_EQ(box.bounds().center, vec3(9, 0, 0)) << "a disabled collider still knows its shape";
  EXPECT_EQ(physics.overlapPoint2D({9, 0}), nullptr);
}

// The diamond reaches 1.414 along the axes and holds points with |x| + |y| up to that. The small
// box at (1.2, 1.2) has its nearest corner at (1.1, 1.1), a sum of 2.2, so it overlaps the bounds
// but not the shape.
TEST_F(PhysicsTest, OverlapQueriesTestTheShapeNotOnlyItsBounds) {
  auto& diamond = box2D("Diamond", {0, 0, 0}, {2, 2});
  diamond.node().setEuler({0, 0, 45});
  node("Ball", {5, 0, -1}).addComponent<eng::CircleCollider2D>().radius = 1;

  // A small box in the diamond's bounds corner misses the diamond itself.
  EXPECT_EQ(physics.overlapBox2D(eng::Bounds{{1.2f, 1.2f, 0}, {0.1f, 0.1f, 0}}), nullptr);
  EXPECT_EQ(physics.overlapBox2D(eng::Bounds{{1.2f, 0, 0}, {0.1f, 0.1f, 0}}), &diamond);
  // Touching counts: the ball's rim reaches x = 4.
  EXPECT_NE(physics.overlapBox2D(eng::Bounds{{3.5f, 0, 0}, {0.5f, 0.5f, 0}}), nullptr);
  EXPECT_EQ(names(physics.overlapBoxAll2D(eng::Bounds{{2.5f, 0, 0}, {3, 0.5f, 0}})),
            (Names{"Ball", "Diamond"}))
      << "nearest the viewer first";
  EXPECT_EQ(physics.overlapCircle2D({1.2f, 1.2f}, 0.2f), nullptr);
  // The circle covers x from 0.9 to 4.1, enough to pass the diamond's tip at 1.414 and the ball's
  // rim at 4. The ball's z of -1 puts it first.
  EXPECT_EQ(names(physics.overlapCircleAll2D({2.5f, 0}, 1.6f)), (Names{"Ball", "Diamond"}));
}

// A callback returns true to go on and false to stop. It may also switch colliders off or add new
// ones, and the walk has to respect the first at once and leave the second out.
TEST_F(PhysicsTest, CallbacksMayStopTheWalkOrSwitchCollidersOff) {
  auto& top = box2D("Top", {0, 0, 0}, {1, 1});
  auto& middle = box2D("Middle", {0, -2, 0}, {1, 1});
  auto& bottom = box2D("Bottom", {0, -4, 0}, {1, 1});

  Names seen;
  physics.raycast2D({0, 5}, kDown, INFINITY, eng::AllLayers, [&](const eng::RaycastHit2D& h) {
    seen.push_back(h.collider->node().name());
    return h.collider != &middle;
  });
  EXPECT_EQ(seen, (Names{"Top", "Middle"}));

  seen.clear();
  physics.raycast2D({0, 5}, kDown, INFINITY, eng::AllLayers, [&](const eng::RaycastHit2D& h) {
    seen.push_back(h.collider->node().name());
    middle.setEnabled(false);  // switched off before its turn: not reported
    return true;
  });
  EXPECT_EQ(seen, (Names{"Top", "Bottom"}));

  seen.clear();
  middle.setEnabled(true);  // enable order now: Top, Bottom, Middle
  box2D("Last", {0, -6, 0}, {1, 1});
  // The bounds cover y from -7 to 1, so position excludes none of the colliders, not even those
  // added during the walk. Bottom is skipped because it is off by its turn, Middle ends the walk,
  // and Last comes after it in enable order.
  physics.queryBounds2D({{0, -3, 0}, {1, 4, 0}}, eng::AllLayers, [&](eng::Collider2D& c) {
    seen.push_back(c.node().name());
    if (&c == &top) {
      bottom.setEnabled(false);
      for (int i = 0; i < 64; ++i) box2D("Added", {0, -1, 0}, {1, 1});  // enabled during the walk
    }
    return &c != &middle;
  });
  EXPECT_EQ(seen, (Names{"Top", "Middle"})) << "Bottom was switched off by the first visit, Last not reached";
  // Top ends at y = -0.5 and Middle begins at -1.5, so a point at -1 meets only the added boxes.
  EXPECT_EQ(physics.overlapPointAll2D({0, -1}).size(), 64u)
      << "colliders added during a walk count afterwards";
}

// Around spans z from -6 to -4 and contains the start, so it answers 0. The near faces of Front at
// -0.5 and Back at 2.5 give 4.5 and 7.5. The direction has length 2, yet the distances are in
// world units, and a reach of 5 leaves out Back.
TEST_F(PhysicsTest, RayCastAllListsBoxesNearestFirst) {
  box3D("Back", {0, 0, 3});
  box3D("Around", {0, 0, -5}, {1, 1, 2});
  box3D("Front", {0, 0, 0});

  auto hits = physics.raycastAll({{0, 0, -5}, {0, 0, 2}});
  ASSERT_EQ(names(hits), (Names{"Around", "Front", "Back"}));
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_NEAR(hits[1].distance, 4.5f, 1e-5);
  EXPECT_NEAR(hits[2].distance, 7.5f, 1e-5);
  EXPECT_NEAR(hits[2].point.z, 2.5f, 1e-5);
  EXPECT_EQ(names(physics.raycastAll({{0, 0, -5}, {0, 0, 1}}, 5)), (Names{"Around", "Front"}));
  // From z = -3 the box Around lies wholly behind the start and no longer counts.
  EXPECT_EQ(physics.raycast({{0, 0, -3}, {0, 0, 1}})->collider->node().name(), "Front");

  Names seen;
  physics.raycast({{0, 0, -5}, {0, 0, 1}}, INFINITY, eng::AllLayers, [&](const eng::RaycastHit& h) {
    seen.push_back(h.collider->node().name());
    return seen.size() < 2;
  });
  EXPECT_EQ(seen, (Names{"Around", "Front"}));
}

TEST(BoundsTest, ContainsIntersectsEncapsulatesAndMeetsRays) {
  eng::Bounds b{{0, 0, 0}, {1, 1, 1}};
  EXPECT_TRUE(b.contains({1, -1, 0.5f})) << "faces count as inside";
  EXPECT_FALSE(b.contains({1.01f, 0, 0}));
  EXPECT_TRUE(b.intersects({{2, 0, 0}, {1, 1, 1}})) << "touching counts";
  EXPECT_FALSE(b.intersects({{2.01f, 0, 0}, {1, 1, 1}}));
  eng::Bounds grown = b;
  // The point widens only the x side to 3. The second bounds reach down to y = -5 and change
  // nothing else, since a corner already covered stays where it is.
  grown.encapsulate(vec3(3, 0, 0));
  grown.encapsulate(eng::Bounds{{0, -4, 0}, {1, 1, 1}});
  EXPECT_EQ(grown.min(), vec3(-1, -5, -1));
  EXPECT_EQ(grown.max(), vec3(3, 1, 1));

  EXPECT_EQ(b.intersectRay({{0, 0, 0}, {1, 0, 0}}), 0.0f);
  EXPECT_EQ(b.intersectRay({{-5, 0, 0}, {1, 0, 0}}), 4.0f);
  // The direction is used as given, unlike in the world's raycasts: the face is 4 away, and a step
  // of length 2 reaches it after 2.
  EXPECT_EQ(b.intersectRay({{-5, 0, 0}, {2, 0, 0}}), 2.0f) << "in multiples of the direction";
  EXPECT_FALSE(b.intersectRay({{-5, 2, 0}, {1, 0, 0}}));
  EXPECT_FALSE(b.intersectRay({{5, 0, 0}, {1, 0, 0}})) << "behind the origin";
}

}  // namespace
