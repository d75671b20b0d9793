#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "furniture/FurnitureSiteType.h"
#include "furniture/furnitureType.h"

namespace game {

// A box as a saved layout keeps it: centre and full size, world units.
struct BoundsData {
  glm::vec3 center{0};
  glm::vec3 size{0};
  friend bool operator==(const BoundsData&, const BoundsData&) = default;
};

// One placed furniture of a floor's saved layout. JSON: an object with these members in this order;
// points and the box as objects with "x", "y", "z".
struct furnitureData {
  game::furnitureType furnitureType{};
  FurnitureSiteType siteType{};
  glm::vec3 pos_W{0};      // world position of the furniture node
  std::string parentPath;  // its parent below the floor's root, "B/C"
  int32_t SortingOrder = 0;
  BoundsData endBounds;  // its placed footprint
  // The outfits on its hangers, in their order ("" for a bare hanger); empty for a piece without any.
  // Written as "clothes" only when there are hangers, so layouts of pieces without them stay as they were.
  std::vector<std::string> clothes;

  nlohmann::ordered_json toJson() const;
  // Missing members keep their defaults and unknown ones are ignored; a member of the wrong kind throws
  // std::invalid_argument naming it.
  static furnitureData fromJson(const nlohmann::json& j);

  friend bool operator==(const furnitureData&, const furnitureData&) = default;
};

}  // namespace game
