#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SceneNameType.h"
#include "scenes/FurnitureData.h"

namespace game {

// Everything the game keeps between runs, saved whole as one JSON text. The members are the JSON
// object's members, in this order.
struct MyDataInfo {
  int32_t dataVersion = 0;
  std::optional<std::string> storeVersion_ios;  // null until the store version check writes one
  bool firstInGame = false;
  int32_t OpenGameTimes = 0;
  int32_t GetInRoom = 0;  // arrivals at the floor-selection building
  std::map<SceneNameType, std::vector<furnitureData>> furnitureDatas;  // each floor's placed furniture
  bool beginnerLead = false;  // the first-run guide is still to be shown

  // The record a device without saved data starts from.
  static MyDataInfo FirstRun();
  // One more arrival at the building; the count stops at its largest value rather than wrap around.
  void CountArrival();

  nlohmann::ordered_json toJson() const;
  // Without indentation, members in order, null as null.
  std::string toJsonText() const;
  // Members that are missing keep a new record's values and unknown ones are ignored; text that is not
  // JSON, or a member of the wrong kind, throws std::invalid_argument saying what is wrong.
  static MyDataInfo fromJson(const nlohmann::json& j);
  static MyDataInfo fromJsonText(std::string_view text);

  // A saved text read member by member: what is sound is kept, what is not is left out and listed.
  struct Salvage;
  static Salvage salvage(const nlohmann::json& j);
  static Salvage salvageText(std::string_view text);

  friend bool operator==(const MyDataInfo&, const MyDataInfo&) = default;
};

struct MyDataInfo::Salvage {
  // Every sound member; a member, floor or furniture left out keeps a new record's value (none).
  MyDataInfo info;
  // False when the text is no JSON object at all: nothing could be kept.
  bool readable = true;
  // What was left out, by where it was: "GetInRoom", "furnitureDatas.Floor7", "furnitureDatas.Floor1[2]".
  nlohmann::json dropped = nlohmann::json::object();
  // Why, one line each: "GetInRoom: expected a whole number".
  std::vector<std::string> problems;

  bool whole() const { return problems.empty(); }
};

}  // namespace game
