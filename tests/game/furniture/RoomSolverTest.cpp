/*
 * Checks the steps Room::Solve offers for getting a dropped furniture off those it overlaps, and
 * the digits Room::parse4 returns. Both are called on plain boxes and numbers, so no fixture or
 * scene is needed. The first test pins the whole list and its order, the second only what must
 * hold when two are overlapped at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "furniture/Room.h"

namespace {

using game::Room;

// Bounds take half sizes: box(1.5, 0, 2, 2) spans x from 0.5 to 2.5.
eng::Bounds box(float cx, float cy, float w, float h) { return {{cx, cy, 0}, {w / 2, h / 2, 0}}; }

struct Case {
  const char* what;
  std::vector<eng::Bounds> placed;
  eng::Bounds dropped;
  std::vector<glm::vec2> expected;  // every step, shortest first
};

// The dropped furniture is 2 x 2 at the origin unless a case says otherwise; steps carry the 0.1 gap.
TEST(RoomSolverTest, EachWayOutOfTheOverlappedFurnitureComesShortestFirstAndBlockedOnesAreLeftOut) {
  // For the box at 1.5, left brings the right edge from 1 to 0.5 - 0.1, a step of -0.6; right
  // brings the left edge from -1 to 2.5 + 0.1, a step of 3.6. Up and down tie at 2.1, and up must
  // come first. Staying is one zero step; no way out is an empty list.
  const std::vector<Case> cases = {
      {"nothing overlapped: stay", {box(5, 0, 2, 2)}, box(0, 0, 2, 2), {{0, 0}}},
      {"one to the right: left, up, down, right",
       {box(1.5f, 0, 2, 2)},
       box(0, 0, 2, 2),
       {{-0.6f, 0}, {0, 2.1f}, {0, -2.1f}, {3.6f, 0}}},
      {"touching counts as overlapping",
       {box(2, 0, 2, 2)},
       box(0, 0, 2, 2),
       {{-0.1f, 0}, {0, 2.1f}, {0, -2.1f}, {4.1f, 0}}},
      {"a step onto a third furniture is refused",
       {box(1.5f, 0, 2, 2), box(-2.5f, 0, 2, 2)},
       box(0, 0, 2, 2),
       {{0, 2.1f}, {0, -2.1f}, {3.6f, 0}}},
      {"boxed in on every side: nothing",
       {box(0.5f, 0, 2, 2), box(-3, 0, 2, 8), box(4, 0, 2, 8), box(0, 3.5f, 10, 2), box(0, -3.5f, 10, 2)},
       box(0, 0, 2, 2),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<glm::vec2> got = Room::Solve(c.placed, c.dropped);
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-4) << "step " << i;
      EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-4) << "step " << i;
    }
  }
}

TEST(RoomSolverTest, TwoOverlappedOnOppositeSidesAreNeverEscapedInOppositeDirections) {
  const std::vector<eng::Bounds> placed = {box(-1.5f, 0, 2, 2), box(1.5f, 0, 2, 2)};
  const std::vector<glm::vec2> got = Room::Solve(placed, box(0, 0, 2, 2));
  ASSERT_GE(got.size(), 4u);
  // Straight up and straight down are the shortest; both sideways ways go all the way past one of them.
  EXPECT_NEAR(got[0].x, 0, 1e-4);
  EXPECT_NEAR(std::abs(got[0].y), 2.1f, 1e-4);
  EXPECT_NEAR(got[1].x, 0, 1e-4);
  EXPECT_NEAR(std::abs(got[1].y), 2.1f, 1e-4);
  // The 0.6 that clears one neighbour pushes deeper into the other, so the shortest step left is
  // 2.1.
  for (glm::vec2 s : got) {
    EXPECT_FALSE(std::abs(s.x) < 1 && s.y == 0) << "a sideways step of " << s.x << " stays between them";
    EXPECT_GT(glm::length(s), 2.0f);
  }
  bool farLeft = false, farRight = false;
  for (glm::vec2 s : got) {
    farLeft |= std::abs(s.x + 3.6f) < 1e-4 && s.y == 0;
    farRight |= std::abs(s.x - 3.6f) < 1e-4 && s.y == 0;
  }
  EXPECT_TRUE(farLeft && farRight);
}

TEST(RoomSolverTest, Base4DigitsComeMostSignificantFirstPaddedWithZeros) {
  // A width of 0 still gives one digit; 6 is 1 x 4 + 2, padded to three.
  EXPECT_EQ(Room::parse4(0, 0), std::vector<int>({0}));
  EXPECT_EQ(Room::parse4(6, 3), std::vector<int>({0, 1, 2}));
  EXPECT_EQ(Room::parse4(255, 4), std::vector<int>({3, 3, 3, 3}));
}

}  // namespace
