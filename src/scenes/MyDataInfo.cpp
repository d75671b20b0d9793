/*
 * Writes the whole save record as JSON and reads it back in two ways. Salvaging does the real
 * reading: each top-level member and each furniture is tried on its own, and what fails goes into
 * the dropped and problems lists while the rest is kept. The strict fromJson functions run the
 * same salvage and throw the first problem if there is one, so both ways accept exactly the same
 * input.
 */
#include "scenes/MyDataInfo.h"

#include <limits>
#include <stdexcept>

#include "scenes/MyDataInfoJson.h"

namespace game {

// Raises both first-time flags, which a default-constructed record leaves false.
MyDataInfo MyDataInfo::FirstRun() {
  MyDataInfo info;
  info.storeVersion_ios = "0.0.1";
  info.firstInGame = true;
  info.beginnerLead = true;
  return info;
}

void MyDataInfo::CountArrival() {
  if (GetInRoom < std::numeric_limits<int32_t>::max()) ++GetInRoom;
}

nlohmann::ordered_json MyDataInfo::toJson() const {
  nlohmann::ordered_json j;
  j["dataVersion"] = dataVersion;
  j["storeVersion_ios"] = storeVersion_ios ? nlohmann::ordered_json(*storeVersion_ios) : nullptr;
  j["firstInGame"] = firstInGame;
  j["OpenGameTimes"] = OpenGameTimes;
  j["GetInRoom"] = GetInRoom;
  // Starting from an explicit object makes a record without floors save as {} and not null; the
  // array below does the same for a floor without furniture.
  nlohmann::ordered_json floors = nlohmann::ordered_json::object();
  for (const auto& [scene, list] : furnitureDatas) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const furnitureData& f : list) items.push_back(f.toJson());
    // Floors are keyed by scene name, which salvageFloors looks up again, so renaming a scene
    // value would orphan its saved layout.
    floors[std::string(eng::enumName(scene))] = std::move(items);
  }
  j["furnitureDatas"] = std::move(floors);
  j["beginnerLead"] = beginnerLead;
  return j;
}

std::string MyDataInfo::toJsonText() const { return toJson().dump(); }

namespace {

// Reads one part of the record with the strict readers; a part that throws is left out and listed.
template <class Read>
void keepIfSound(MyDataInfo::Salvage& s, const std::string& where, const nlohmann::json& value, Read read) {
  // Only std::invalid_argument, the type savejson::fail throws, is caught; other exceptions pass
  // through. The readers used here assign after their checks, so a failed part leaves its target
  // untouched.
  try {
    read();
  } catch (const std::invalid_argument& e) {
    s.dropped[where] = value;
    s.problems.push_back(e.what());
  }
}

void salvageFloors(MyDataInfo::Salvage& s, const nlohmann::json& floors) {
  // Null counts as no floors at all and is not listed as a problem.
  if (floors.is_null()) return;
  if (!floors.is_object()) {
    s.dropped["furnitureDatas"] = floors;
    s.problems.push_back("furnitureDatas: expected an object of scene names");
    return;
  }
  for (const auto& [name, list] : floors.items()) {
    const std::string here = "furnitureDatas." + name;
    auto scene = eng::enumFromName<SceneNameType>(name);
    if (!scene || (!list.is_null() && !list.is_array())) {
      s.dropped[here] = list;
      s.problems.push_back(here + (scene ? ": expected an array" : ": not a scene name"));
      continue;
    }
    // The lookup creates the floor's entry even when its list is null, so "Floor2": null is kept
    // as an empty floor and saved again as [].
    std::vector<furnitureData>& floor = s.info.furnitureDatas[*scene];
    if (list.is_null()) continue;
    // The label uses the position in the saved array, not in the kept list: if the second of three
    // pieces is bad, "[1]" is dropped and the floor keeps two.
    for (size_t i = 0; i < list.size(); ++i)
      keepIfSound(s, here + "[" + std::to_string(i) + "]", list[i],
                  [&] { floor.push_back(furnitureData::fromJson(list[i])); });
  }
}

}  // namespace

MyDataInfo::Salvage MyDataInfo::salvage(const nlohmann::json& j) {
  Salvage s;
  if (!j.is_object()) {
    s.readable = false;
    s.problems.push_back("the record: expected a JSON object");
    return s;
  }
  MyDataInfo& info = s.info;
  const char* where = "";
  auto part = [&](const char* key, auto read) {
    if (auto it = j.find(key); it != j.end()) keepIfSound(s, key, *it, read);
  };
  part("dataVersion", [&] { savejson::readInt(j, "dataVersion", info.dataVersion, where); });
  part("storeVersion_ios", [&] {
    // Handled here and not by readString, which would turn null into an empty string and lose the
    // difference between no version and a blank one.
    const nlohmann::json& v = j.at("storeVersion_ios");
    if (v.is_null())
      info.storeVersion_ios.reset();
    else if (v.is_string())
      info.storeVersion_ios = v.get<std::string>();
    else
      savejson::fail("storeVersion_ios", "expected a string or null");
  });
  part("firstInGame", [&] { savejson::readBool(j, "firstInGame", info.firstInGame, where); });
  part("OpenGameTimes", [&] { savejson::readInt(j, "OpenGameTimes", info.OpenGameTimes, where); });
  part("GetInRoom", [&] { savejson::readInt(j, "GetInRoom", info.GetInRoom, where); });
  if (auto it = j.find("furnitureDatas"); it != j.end()) salvageFloors(s, *it);
  part("beginnerLead", [&] { savejson::readBool(j, "beginnerLead", info.beginnerLead, where); });
  return s;
}

MyDataInfo::Salvage MyDataInfo::salvageText(std::string_view text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    Salvage s;
    s.readable = false;
    s.problems.push_back("the record: not valid JSON");
    return s;
  }
  return salvage(j);
}

MyDataInfo MyDataInfo::fromJson(const nlohmann::json& j) {
  Salvage s = salvage(j);
  // Every path that marks a record unreadable also adds a problem, so this one test covers both
  // cases and front() has an element.
  if (!s.whole()) throw std::invalid_argument(s.problems.front());
  return std::move(s.info);
}

MyDataInfo MyDataInfo::fromJsonText(std::string_view text) {
  Salvage s = salvageText(text);
  if (!s.whole()) throw std::invalid_argument(s.problems.front());
  return std::move(s.info);
}

}  // namespace game
