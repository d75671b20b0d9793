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
  // A number under "data" is no record at all; its text is kept aside like any other.
  const std::string text =
      prefs.getString(kPrefsKey, prefs.toJson().value(kPrefsKey, nlohmann::json()).dump());
  MyDataInfo::Salvage read = MyDataInfo::salvageText(text);
  if (read.whole()) {
    dataInfo = std::move(read.info);
    return;
  }
  // Keep every sound member; what had to be left out goes beside the store, not only into the log.
  nlohmann::ordered_json aside;
  aside["key"] = kPrefsKey;
  aside["problems"] = read.problems;
  aside["dropped"] = read.dropped;
  aside["text"] = text;
  const std::string kept = prefs.setAside("data.", aside.dump());
  std::string problems;
  for (const std::string& p : read.problems) problems += (problems.empty() ? "" : "; ") + p;
  runtime().log().error(
      "SaveReadInfo: the saved record is damaged (" + problems + "); " +
      (read.readable ? "kept every sound member and left out the rest"
                     : "nothing in it could be kept, starting over with a first-run record") +
      (kept.empty() ? ". The saved text was: " + text : ". What was left out is kept in " + kept));
  CreateJson(read.readable ? std::move(read.info) : MyDataInfo::FirstRun());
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
