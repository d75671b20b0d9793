#include "scenes/MyDataInfo.h"

#include <limits>
#include <stdexcept>

#include "scenes/MyDataInfoJson.h"

namespace game {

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
  nlohmann::ordered_json floors = nlohmann::ordered_json::object();
  for (const auto& [scene, list] : furnitureDatas) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const furnitureData& f : list) items.push_back(f.toJson());
    floors[std::string(eng::enumName(scene))] = std::move(items);
  }
  j["furnitureDatas"] = std::move(floors);
  j["beginnerLead"] = beginnerLead;
  return j;
}

std::string MyDataInfo::toJsonText() const { return toJson().dump(); }

MyDataInfo MyDataInfo::fromJson(const nlohmann::json& j) {
  const char* where = "";
  if (!j.is_object()) savejson::fail("the record", "expected a JSON object");
  MyDataInfo info;
  savejson::readInt(j, "dataVersion", info.dataVersion, where);
  if (auto it = j.find("storeVersion_ios"); it != j.end()) {
    if (it->is_null())
      info.storeVersion_ios.reset();
    else if (it->is_string())
      info.storeVersion_ios = it->get<std::string>();
    else
      savejson::fail("storeVersion_ios", "expected a string or null");
  }
  savejson::readBool(j, "firstInGame", info.firstInGame, where);
  savejson::readInt(j, "OpenGameTimes", info.OpenGameTimes, where);
  savejson::readInt(j, "GetInRoom", info.GetInRoom, where);
  if (auto it = j.find("furnitureDatas"); it != j.end() && !it->is_null()) {
    if (!it->is_object()) savejson::fail("furnitureDatas", "expected an object of scene names");
    for (const auto& [name, list] : it->items()) {
      std::string here = "furnitureDatas." + name;
      auto scene = eng::enumFromName<SceneNameType>(name);
      if (!scene) savejson::fail(here, "not a scene name");
      std::vector<furnitureData>& floor = info.furnitureDatas[*scene];
      if (list.is_null()) continue;
      if (!list.is_array()) savejson::fail(here, "expected an array");
      for (const nlohmann::json& item : list) floor.push_back(furnitureData::fromJson(item));
    }
  }
  savejson::readBool(j, "beginnerLead", info.beginnerLead, where);
  return info;
}

MyDataInfo MyDataInfo::fromJsonText(std::string_view text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) savejson::fail("the record", "not valid JSON");
  return fromJson(j);
}

}  // namespace game
