#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Types.h"
#include "foundation/MonoSingleton.h"
#include "furniture/FurnitureSiteType.h"

namespace eng {
template <class T>
class FieldTable;
}

namespace game {

// The room solver: a furniture released over others that stand on the floor is not refused; for each
// furniture its footprint overlaps it tries the four ways out (left, right, up, down), combines the
// choices, keeps the combined steps that leave it overlapping nothing and hands them on shortest first.
// Footprints are boxes in x and y; z plays no part.
class Room : public MonoSingleton<Room> {
  ENG_COMPONENT(Room, MonoSingleton<Room>)

 public:
  static constexpr float kGap = 0.1f;  // the room left between a stepped furniture and the one it left
  // More overlapped furniture than this is not searched (4^n combinations): nothing is found.
  static constexpr int kMaxOverlaps = 8;

  // For one overlapped furniture H and the one being placed (current): the signed steps that put
  // current's right edge on H's left, its left edge on H's right, its bottom on H's top, its top on H's
  // bottom.
  struct MovePolicy {
    float Left = 0, Right = 0, Up = 0, Down = 0;
    static MovePolicy Between(const eng::Bounds& h, const eng::Bounds& current);
    // Choice 0..3 as a step with the gap added; any other choice stays put.
    glm::vec2 GetValue(int n) const;
  };

  FurnitureSiteType furnitureSiteType = FurnitureSiteType::OnGround;  // the list the query runs against

  static void describe(eng::FieldTable<Room>& t);

  // The steps that free the box from every furniture of the site list, shortest first; one (0, 0) when
  // it overlaps nothing; empty when nothing works.
  std::vector<glm::vec2> try2Place(const eng::Bounds& endBounds, FurnitureSiteType siteType);

  // The same search over the given boxes instead of a floor's list.
  static std::vector<glm::vec2> Solve(const std::vector<eng::Bounds>& placed, const eng::Bounds& endBounds,
                                      bool* gaveUp = nullptr);

  // The base-4 digits of n, most significant first, padded with zeros to `bits` digits.
  static std::vector<int> parse4(int n, int bits);
  // Shorter first; never equal.
  static int SortVector2(glm::vec2 a, glm::vec2 b);

 private:
  std::vector<eng::Bounds> PlacedBoxes() const;
};

}  // namespace game
