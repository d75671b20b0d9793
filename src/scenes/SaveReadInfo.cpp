#include "scenes/SaveReadInfo.h"

#include <stdexcept>

#include "engine/io/Preferences.h"
#include "engine/reflect/Register.h"

// The record in the dump: its JSON object, or null before the first read.
template <>
struct eng::FieldCodec<std::optional<game::MyDataInfo>> {
  static void read(std::optional<game::MyDataInfo>& v, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    try {
      v = game::MyDataInfo::fromJson(j);
    } catch (const std::invalid_argument& e) {
      ctx.fail(e.what());
    }
  }
  static nlohmann::json write(const std::optional<game::MyDataInfo>& v, const DumpContext&) {
    if (!v) return nullptr;
    return nlohmann::json::parse(v->toJsonText());
  }
};

namespace game {

ENG_REGISTER_COMPONENT(SaveReadInfo)

void SaveReadInfo::describe(eng::FieldTable<SaveReadInfo>& t) {
  t.field("dataInfo", &SaveReadInfo::dataInfo);
}

void SaveReadInfo::Init() { runtime().markPersistent(node()); }

void SaveReadInfo::onDisable() { CreateJson(); }

MyDataInfo& SaveReadInfo::DataInfo() {
  if (!dataInfo) ReadJson();
  return *dataInfo;
}

void SaveReadInfo::SetDataInfo(MyDataInfo info) { dataInfo = std::move(info); }

void SaveReadInfo::ReadJson() {
  eng::Preferences& prefs = runtime().prefs();
  if (!prefs.has(kPrefsKey)) CreateJson(MyDataInfo::FirstRun());
  const std::string text = prefs.getString(kPrefsKey);
  try {
    dataInfo = MyDataInfo::fromJsonText(text);
  } catch (const std::invalid_argument& e) {
    // Better a fresh start than a game that cannot start; the old text stays in the log.
    runtime().log().error(std::string("SaveReadInfo: the saved data is not a valid record (") + e.what() +
                          "); starting over with a first-run record. The saved text was: " + text);
    CreateJson(MyDataInfo::FirstRun());
  }
}

void SaveReadInfo::CreateJson() {
  if (!dataInfo) ReadJson();
  runtime().prefs().setString(kPrefsKey, dataInfo->toJsonText());
}

void SaveReadInfo::CreateJson(MyDataInfo info) {
  dataInfo = std::move(info);
  CreateJson();
}

}  // namespace game
