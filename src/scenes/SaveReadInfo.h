#pragma once
#include <optional>

#include "foundation/MonoSingleton.h"
#include "scenes/MyDataInfo.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Keeper of the saved game state: reads the record from the preferences key "data" on first use, hands
// the one live record to everyone, and writes it back whole when asked and when the game closes.
class SaveReadInfo : public MonoSingleton<SaveReadInfo> {
  ENG_COMPONENT(SaveReadInfo, MonoSingleton<SaveReadInfo>)

 public:
  static constexpr const char* kPrefsKey = "data";

  // The live record, read on first use; everyone changes this one instance in place.
  MyDataInfo& DataInfo();
  // Replaces the live record without saving.
  void SetDataInfo(MyDataInfo info);

  // Makes the stored text the live record; without stored data, stores the first-run record first. A
  // damaged text keeps every sound member (one left out keeps a new record's value, a floor or furniture
  // left out is not there); a text that is no JSON object gives the first-run record. Either way the
  // record is stored again at once, what was left out is kept in "prefs.json.data.damaged-<time>" beside
  // the store, and an error line says what happened.
  void ReadJson();
  // Stores the live record under "data" (reading it first when there is none yet).
  void CreateJson();
  // Makes `info` the live record and stores it.
  void CreateJson(MyDataInfo info);

  static void describe(eng::FieldTable<SaveReadInfo>& t);

 protected:
  // The keeper outlives scene loads.
  void Init() override;
  // Disabling happens when the game closes: save then.
  void onDisable() override;

 private:
  std::optional<MyDataInfo> dataInfo;  // none until first read
};

}  // namespace game
