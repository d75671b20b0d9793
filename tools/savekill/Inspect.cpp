#include "Inspect.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "Records.h"
#include "engine/core/Runtime.h"
#include "engine/io/Preferences.h"
#include "scenes/SaveReadInfo.h"

namespace savekill {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefsFile = "prefs.json";
constexpr const char* kTempFile = "prefs.json.tmp";

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Only prefs.json and its temporary file belong in the folder; a write cut short leaves one temporary
// file, which the next start removes, so there can never be more.
std::string checkFolderContents(const fs::path& dir) {
  int temporaries = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name == kPrefsFile) continue;
    if (name == kTempFile || name.find(".tmp") != std::string::npos) {
      ++temporaries;
      continue;
    }
    return "unexpected file " + name + " in the data folder";
  }
  if (temporaries > 1) return std::to_string(temporaries) + " temporary files pile up in the data folder";
  return {};
}

// The record in prefs.json as it is on disk, before the game's start could set a damaged file aside.
// Empty when there is no record.
std::optional<game::MyDataInfo> recordOnDisk(const fs::path& dir, std::string& failure) {
  const fs::path file = dir / kPrefsFile;
  if (!fs::exists(file)) return std::nullopt;
  const std::string text = readFile(file);
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    failure = "prefs.json is not a JSON object (" + std::to_string(text.size()) + " bytes)";
    return std::nullopt;
  }
  auto data = doc.find(game::SaveReadInfo::kPrefsKey);
  if (data == doc.end()) return std::nullopt;
  if (!data->is_string()) {
    failure = "the key \"data\" in prefs.json is not a string";
    return std::nullopt;
  }
  try {
    return game::MyDataInfo::fromJsonText(data->get<std::string>());
  } catch (const std::invalid_argument& e) {
    failure = std::string("the saved record does not parse: ") + e.what();
    return std::nullopt;
  }
}

}  // namespace

Inspection inspect(const std::string& contentDir, const std::string& dataDir) {
  Inspection out;
  out.failure = checkFolderContents(dataDir);
  if (!out.failure.empty()) return out;
  std::optional<game::MyDataInfo> onDisk = recordOnDisk(dataDir, out.failure);
  if (!out.failure.empty()) return out;

  eng::Runtime rt({contentDir, dataDir, 1});
  rt.log().setEnabled(false);  // keeps errors only
  rt.createScene("Main");
  const game::MyDataInfo started = game::SaveReadInfo::Instance(rt).DataInfo();
  if (!rt.log().recent().empty()) {
    out.failure = "the game's start reported: " + rt.log().recent().front();
    return out;
  }
  if (onDisk && started != *onDisk) {
    out.failure = "the game started with another record than prefs.json holds";
    return out;
  }
  if (started != recordFor(started.GetInRoom)) {
    out.failure = "the saved record is none of ours (a mix of two?): " + started.toJsonText();
    return out;
  }
  out.found = onDisk ? started.GetInRoom : -1;
  return out;
}

}  // namespace savekill
