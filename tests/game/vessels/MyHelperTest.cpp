#include <gtest/gtest.h>

#include <vector>

#include "vessels/MyHelper.h"

namespace {

using game::MyHelper;

struct SegmentCase {
  glm::vec2 p, a, b, nearest;
};

TEST(MyHelperTest, NearestPointOfASegmentStaysOnTheSegment) {
  const SegmentCase cases[] = {
      {{1, 1}, {0, 0}, {2, 0}, {1, 0}},         // above the middle
      {{-3, 2}, {0, 0}, {2, 0}, {0, 0}},        // before the start
      {{5, -1}, {0, 0}, {2, 0}, {2, 0}},        // past the end
      {{4, 4}, {1, 1}, {1, 1}, {1, 1}},         // a segment of no length
      {{0, 2}, {-1, 0}, {1, 2}, {0.5f, 1.5f}},  // a slanted segment
  };
  for (const auto& c : cases) {
    glm::vec2 got = MyHelper::pointToLineDist_Point(c.p, c.a, c.b);
    EXPECT_NEAR(got.x, c.nearest.x, 1e-5) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(got.y, c.nearest.y, 1e-5) << c.p.x << "," << c.p.y;
  }
}

TEST(MyHelperTest, NearestPointOfAClosedOutlineIncludesTheClosingEdge) {
  const std::vector<glm::vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  struct Case {
    glm::vec2 p, nearest;
  } cases[] = {
      {{1, -1}, {1, 0}},    // below the bottom edge
      {{3, 1}, {2, 1}},     // right of the right edge
      {{-1, 1}, {0, 1}},    // left: only the closing edge (points[0], points[n-1]) is near
      {{1, 1.5f}, {1, 2}},  // inside, nearest to the top
  };
  for (const auto& c : cases) {
    glm::vec2 got = MyHelper::pintoToPolygonMinDist(c.p, square);
    EXPECT_NEAR(got.x, c.nearest.x, 1e-5);
    EXPECT_NEAR(got.y, c.nearest.y, 1e-5);
  }
  EXPECT_EQ(MyHelper::pintoToPolygonMinDist({0, 0}, {}), glm::vec2(MyHelper::kFar, MyHelper::kFar));
}

TEST(MyHelperTest, InsideTestCountsCrossingsOfTheClosedOutline) {
  const std::vector<glm::vec2> triangle{{0, 0}, {4, 0}, {2, 4}};
  struct Case {
    glm::vec2 p;
    bool inside;
  } cases[] = {
      {{2, 1}, true},  {{2, 3.5f}, true}, {{0.5f, 3}, false},
      {{5, 1}, false}, {{2, -1}, false},  {{2, 5}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MyHelper::IsInPolygon(c.p, triangle), c.inside) << c.p.x << "," << c.p.y;
}

TEST(MyHelperTest, WidthAtAHeightIsBetweenTheOuterCrossings) {
  // A trapezoid: 4 wide at the bottom, 2 wide at the top.
  const std::vector<glm::vec2> shape{{0, 0}, {4, 0}, {3, 2}, {1, 2}};
  glm::vec2 mid = MyHelper::FindMinMaxX({2, 1}, shape);
  EXPECT_NEAR(mid.x, 0.5f, 1e-5);
  EXPECT_NEAR(mid.y, 3.5f, 1e-5);
  // On the bottom edge only the slanted sides' ends count; the horizontal edge itself gives nothing.
  glm::vec2 bottom = MyHelper::FindMinMaxX({2, 0}, shape);
  EXPECT_NEAR(bottom.x, 0, 1e-5);
  EXPECT_NEAR(bottom.y, 4, 1e-5);
  glm::vec2 miss = MyHelper::FindMinMaxX({2, 5}, shape);
  EXPECT_EQ(miss, glm::vec2(MyHelper::kFar, -MyHelper::kFar));
}

}  // namespace
