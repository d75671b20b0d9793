/*
 * Converts one placed piece of furniture to and from its saved JSON object. Reading starts from a
 * default record and overwrites only the members it finds, so shorter objects still load. The
 * first malformed member throws, and the partly filled record is discarded with it.
 */
#include "scenes/FurnitureData.h"

#include "scenes/MyDataInfoJson.h"

namespace game {

nlohmann::ordered_json furnitureData::toJson() const {
  // The ordered variant keeps insertion order, so the sequence of these assignments is the member
  // order in the saved text.
  nlohmann::ordered_json j;
  // Both enumerations are saved as numbers, so renumbering their values would change what existing
  // layouts mean.
  j["furnitureType"] = static_cast<int>(furnitureType);
  j["siteType"] = static_cast<int>(siteType);
  j["pos_W"] = savejson::point(pos_W);
  j["parentPath"] = parentPath;
  j["SortingOrder"] = SortingOrder;
  nlohmann::ordered_json bounds;
  bounds["center"] = savejson::point(endBounds.center);
  bounds["size"] = savejson::point(endBounds.size);
  j["endBounds"] = std::move(bounds);
  if (!clothes.empty()) j["clothes"] = clothes;
  return j;
}

furnitureData furnitureData::fromJson(const nlohmann::json& j) {
  const char* where = "furnitureData";
  if (!j.is_object()) savejson::fail(where, "expected an object");
  furnitureData d;
  int32_t type = 0, site = 0;
  savejson::readInt(j, "furnitureType", type, where);
  savejson::readInt(j, "siteType", site, where);
  d.furnitureType = static_cast<game::furnitureType>(type);
  d.siteType = static_cast<FurnitureSiteType>(site);
  savejson::readPoint(j, "pos_W", d.pos_W, where);
  savejson::readString(j, "parentPath", d.parentPath, where);
  savejson::readInt(j, "SortingOrder", d.SortingOrder, where);
  if (auto it = j.find("endBounds"); it != j.end()) {
    if (!it->is_object()) savejson::fail("furnitureData.endBounds", "expected an object");
    savejson::readPoint(*it, "center", d.endBounds.center, "furnitureData.endBounds");
    savejson::readPoint(*it, "size", d.endBounds.size, "furnitureData.endBounds");
  }
  // A missing list leaves clothes empty, matching what toJson leaves out; an explicit null is not
  // an array and throws.
  if (auto it = j.find("clothes"); it != j.end()) {
    if (!it->is_array()) savejson::fail("furnitureData.clothes", "expected an array");
    for (const auto& outfit : *it) {
      if (!outfit.is_string()) savejson::fail("furnitureData.clothes", "expected outfit names");
      d.clothes.push_back(outfit.get<std::string>());
    }
  }
  return d;
}

}  // namespace game
