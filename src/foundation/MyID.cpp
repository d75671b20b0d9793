/*
 * Reads the identifiers from a JSON settings file: load opens and parses it, then fromJson copies
 * the members that are strings.
 */
#include "foundation/MyID.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace game {

MyID MyID::fromJson(const nlohmann::json& j) {
  MyID id;
  auto read = [&](const char* key, std::string& into) {
    // On a const JSON object, operator[] requires the key to exist, so contains is tested first; a
    // number such as 42 is ignored.
    if (j.is_object() && j.contains(key) && j[key].is_string()) into = j[key].get<std::string>();
  };
  read("platformID", id.platformID);
  read("Ad_appId", id.Ad_appId);
  read("Ad_banner", id.Ad_banner);
  read("Ad_interstitial", id.Ad_interstitial);
  read("Ad_video", id.Ad_video);
  read("Ad_native", id.Ad_native);
  read("Ad_splash", id.Ad_splash);
  read("Ad_open", id.Ad_open);
  return id;
}

MyID MyID::load(eng::Runtime& rt) {
  const std::string path =
      (std::filesystem::path(rt.config().contentDir) / "settings" / "MyID.json").string();
  std::ifstream in(path);
  if (!in) {
    rt.log().error("MyID: cannot read " + path);
    return {};
  }
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // takes the error branch below.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) {
    rt.log().error("MyID: " + path + " is not a JSON object");
    return {};
  }
  return fromJson(j);
}

}  // namespace game
