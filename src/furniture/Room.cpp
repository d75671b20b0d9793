/*
 * Finds the steps that move a box off the boxes it overlaps. try2Place stores the site type, which
 * PlacedBoxes then reads to collect the end bounds of the live furniture on that list. Solve turns
 * each overlapped box into four possible steps, walks their combinations, merges each combination
 * into one move and keeps the moves that land free, sorted by length. Solve itself depends only on
 * its arguments.
 */
#include "furniture/Room.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "foundation/MyUtil.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureSceneGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(Room)

void Room::describe(eng::FieldTable<Room>& t) { t.field("furnitureSiteType", &Room::furnitureSiteType); }

// With h spanning x 0 to 2 and current spanning 1 to 4, Left is 0 - 4 = -4 and Right is 2 - 1 = 1.
// For overlapping boxes Left and Down come out negative, Right and Up positive.
Room::MovePolicy Room::MovePolicy::Between(const eng::Bounds& h, const eng::Bounds& current) {
  return {h.min().x - current.max().x, h.max().x - current.min().x, h.max().y - current.min().y,
          h.min().y - current.max().y};
}

// The gap lengthens the step in its own direction: a Left of -4 becomes -4.1 and a Right of 1
// becomes 1.1, so the moved box does not end up edge to edge with the other.
glm::vec2 Room::MovePolicy::GetValue(int n) const {
  switch (n) {
    case 0:
      return {Left - kGap, 0};
    case 1:
      return {Right + kGap, 0};
    case 2:
      return {0, Up + kGap};
    case 3:
      return {0, Down - kGap};
    default:
      return {0, 0};
  }
}

// Squared lengths order the same way as lengths, without a root. Equal lengths give 1 in both
// argument orders, so a sort may only test for a result below 0, as Solve does.
int Room::SortVector2(glm::vec2 a, glm::vec2 b) { return glm::dot(a, a) < glm::dot(b, b) ? -1 : 1; }

// parse4(6, 3) collects 2 and 1, pads with 0 and reverses to 0, 1, 2. The loop runs once even for
// n = 0, and a number with more digits than `bits` is not cut short.
std::vector<int> Room::parse4(int n, int bits) {
  std::vector<int> digits;
  do {
    digits.push_back(n % 4);
    n /= 4;
  } while (n != 0);
  while (int(digits.size()) < bits) digits.push_back(0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

namespace {

eng::Bounds flat(const eng::Bounds& b, glm::vec2 moved = {0, 0}) {
  return {{b.center.x + moved.x, b.center.y + moved.y, 0}, b.extents};
}

// Boxes of `placed` that the query box overlaps, in list order.
std::vector<const eng::Bounds*> hits(const std::vector<eng::Bounds>& placed, const eng::Bounds& q) {
  // The pointers lead into `placed`, so they hold only while that vector is alive and unchanged.
  std::vector<const eng::Bounds*> out;
  for (const eng::Bounds& b : placed)
    if (MyUtil::Intersects_IgnoreZ(b, q)) out.push_back(&b);
  return out;
}

bool sameBox(const eng::Bounds& a, const eng::Bounds& b) {
  auto near = [](glm::vec3 u, glm::vec3 v) {
    glm::vec3 d = u - v;
    // This is a squared distance: 1e-10 allows the points to lie up to 0.00001 apart.
    return glm::dot(d, d) < 1e-10f;
  };
  return near(a.center, b.center) && near(a.extents, b.extents);
}

// Free once moved: it overlaps nothing, or only its own unmoved place.
bool canPlace(const std::vector<eng::Bounds>& placed, const eng::Bounds& box, glm::vec2 moved) {
  const eng::Bounds q = flat(box, moved);
  const eng::Bounds* only = nullptr;
  for (const eng::Bounds& b : placed) {
    if (!MyUtil::Intersects_IgnoreZ(b, q)) continue;
    if (only) return false;
    only = &b;
  }
  // The list may still hold the box's own old place, which a move may overlap. It is recognised by
  // comparing with the unmoved box, centre and extents, z included.
  return !only || sameBox(*only, box);
}

}  // namespace

std::vector<glm::vec2> Room::Solve(const std::vector<eng::Bounds>& placed, const eng::Bounds& endBounds,
                                   bool* gaveUp) {
  if (gaveUp) *gaveUp = false;
  std::vector<const eng::Bounds*> overlapped = hits(placed, flat(endBounds));
  if (overlapped.empty()) return {{0, 0}};
  const int n = int(overlapped.size());
  if (n > kMaxOverlaps) {
    if (gaveUp) *gaveUp = true;
    return {};
  }
  std::vector<MovePolicy> policies;
  policies.reserve(n);
  for (const eng::Bounds* h : overlapped) policies.push_back(MovePolicy::Between(*h, endBounds));

  std::vector<glm::vec2> result;
  // Two bits per overlapped box give 4^n combinations: 16 for two boxes, 65536 at the limit of
  // eight, which fits an int.
  const int total = 1 << (2 * n);
  for (int i = 0; i < total; ++i) {
    float c = 0, d = 0;
    bool agreed = true;
    for (int j = 0; j < n && agreed; ++j) {
      // Digit j of i in base 4, most significant first (as parse4 gives them): the first overlapped
      // furniture's choice varies slowest.
      const int digit = (i >> (2 * (n - 1 - j))) & 3;
      const glm::vec2 fg = policies[j].GetValue(digit);
      // A choice that pushes against a direction already chosen on its axis drops the combination.
      if (c * fg.x < 0 || d * fg.y < 0) {
        agreed = false;
        break;
      }
      // Of the steps that agree on an axis the longest wins, as it also clears the boxes that
      // needed less: 1.1 and 2.3 to the right merge into 2.3.
      if (fg.x > 0) c = std::max(fg.x, c);
      if (fg.x < 0) c = std::min(fg.x, c);
      if (fg.y > 0) d = std::max(fg.y, d);
      if (fg.y < 0) d = std::min(fg.y, d);
    }
    // Leaving the overlapped boxes can push the box onto others, so the test runs against the
    // whole list. Different combinations can merge into the same move, so the result may hold
    // duplicates.
    if (agreed && canPlace(placed, endBounds, {c, d})) result.push_back({c, d});
  }
  std::erase_if(result, [](glm::vec2 v) { return v.x == 0 && v.y == 0; });
  // A stable sort keeps equal lengths in the order of the search, so a search is repeatable.
  std::stable_sort(result.begin(), result.end(),
                   [](glm::vec2 a, glm::vec2 b) { return SortVector2(a, b) < 0; });
  return result;
}

std::vector<eng::Bounds> Room::PlacedBoxes() const {
  std::vector<eng::Bounds> boxes;
  FurnitureSceneGlobal* registry = FurnitureGlobal::Instance(runtime()).SceneGlobal();
  if (!registry) return boxes;
  for (const eng::Ref<Furniture>& f : registry->SiteList(furnitureSiteType))
    if (const Furniture* live = f.get()) boxes.push_back(live->endBounds);
  return boxes;
}

std::vector<glm::vec2> Room::try2Place(const eng::Bounds& endBounds, FurnitureSiteType siteType) {
  furnitureSiteType = siteType;
  bool gaveUp = false;
  std::vector<glm::vec2> result = Solve(PlacedBoxes(), endBounds, &gaveUp);
  if (result.empty()) runtime().log().debug("没找到方案");
  return result;
}

}  // namespace game
