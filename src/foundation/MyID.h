#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {
class Runtime;
}

namespace game {

// Identifiers that the store-page, rating and advertising bridges need: the app's id on the store and
// the advertising account and ad units. The values are account data, kept in content/settings/MyID.json.
struct MyID {
  std::string platformID;
  std::string Ad_appId;
  std::string Ad_banner;
  std::string Ad_interstitial;
  std::string Ad_video;
  std::string Ad_native;
  std::string Ad_splash;
  std::string Ad_open;

  // Members that are missing or not strings stay empty.
  static MyID fromJson(const nlohmann::json& j);
  // Reads <content>/settings/MyID.json; empty fields, with an error line, when it cannot be read.
  static MyID load(eng::Runtime& rt);

  friend bool operator==(const MyID&, const MyID&) = default;
};

}  // namespace game
